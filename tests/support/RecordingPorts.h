#pragma once

#include "desktop/ports/QtSystem.h"
#include "desktop/ports/QtWindowSystem.h"
#include "runtime/base/Console.h"
#include "support/RuntimeHarness.h"

#include <QObject>
#include <QPointer>

namespace test {

/// Stands still until a test moves it.
class VirtualClock final : public rt::Clock
{
public:
    rt::Milliseconds now() const override { return now_; }
    std::int64_t millisecondsSinceEpoch() const override { return 1'800'000'000'000 + now_.count(); }
    void wakeAt(rt::Milliseconds time) override { alarm_ = time; }
    /// Moves only when a test spends it.
    rt::Milliseconds processorTime() const override { return processorTime_; }

    void restart() { *this = {}; }
    void spendProcessor(rt::Milliseconds time) { processorTime_ += time; }
    /// Moves on to the alarm and gives true, or to `end` when that comes first.
    bool runUntil(rt::Milliseconds end);

private:
    rt::Milliseconds now_{0};
    std::optional<rt::Milliseconds> alarm_;
    rt::Milliseconds processorTime_{0};
};

class RecordingConsole final : public rt::Console
{
public:
    explicit RecordingConsole(RuntimeHarness& harness) : harness_(harness) {}

    void write(Level level, std::string_view line) override;

private:
    RuntimeHarness& harness_;
};

/// The real mixer, with a note of everything that it is asked to play.
class RecordingAudio final : public rt::Audio
{
public:
    explicit RecordingAudio(RuntimeHarness& harness);

    std::shared_ptr<rt::Playback> play(const std::shared_ptr<const rt::Sound>& sound, double volume,
                                       int times) override;
    void forget(const rt::Sound& sound) override;

private:
    RuntimeHarness& harness_;
    std::unique_ptr<rt::Audio> real_;
    std::multimap<const rt::Sound*, std::shared_ptr<PlayedSound>> played_;
};

/// Opens no browser and ends no process.
class RecordingSystem final : public rt::System
{
public:
    explicit RecordingSystem(RuntimeHarness& harness) : harness_(harness) {}

    void openUrl(const std::string& url) override { harness_.openedLinks.push_back(url); }
    std::vector<rt::NetworkInterface> networkInterfaces() override;
    void quit(int status) override { harness_.exitStatus = status; }

private:
    RuntimeHarness& harness_;
};

/// Real windows, and a list of their stages.
class RecordingWindows final : public desktop::QtWindowSystem
{
public:
    std::unique_ptr<rt::Window> openWindow(const rt::WindowOptions& options, rt::Stage& stage) override;
    std::vector<rt::Stage*> stages() const;

private:
    std::vector<std::pair<QPointer<QObject>, rt::Stage*>> opened_;
};

} // namespace test

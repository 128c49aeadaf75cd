/*
 * Implements ports of the runtime so that a test can see what goes through them. Console lines,
 * sounds, links and the exit status end up in the RuntimeHarness, while sound and windows are also
 * passed on to the real ports. The clock alone has nothing real behind it.
 */
#include "support/RecordingPorts.h"

#include "desktop/ports/SdlAudio.h"

namespace test {
namespace {

// Shares its record with the list in the harness, so a test sees later changes there. A sound that
// ends by itself is not marked as stopped.
class RecordedPlayback final : public rt::Playback
{
public:
    RecordedPlayback(std::shared_ptr<PlayedSound> record, std::shared_ptr<rt::Playback> real)
        : record_(std::move(record)), real_(std::move(real))
    {
    }

    void setVolume(double volume) override
    {
        record_->volume = volume;
        real_->setVolume(volume);
    }
    void stop() override
    {
        record_->stopped = true;
        real_->stop();
    }
    bool playing() const override { return real_->playing(); }

private:
    std::shared_ptr<PlayedSound> record_;
    std::shared_ptr<rt::Playback> real_;
};

} // namespace

// The alarm is taken out as it rings, so it rings once. The time never goes back: at 100, with an
// alarm at 80, this gives true and stays at 100.
bool VirtualClock::runUntil(rt::Milliseconds end)
{
    const bool rings = alarm_ && *alarm_ <= end;
    now_ = std::max(now_, rings ? *std::exchange(alarm_, std::nullopt) : end);
    return rings;
}

void RecordingConsole::write(Level level, std::string_view line)
{
    (level == Level::Error ? harness_.errors : harness_.consoleLines).emplace_back(line);
}

RecordingAudio::RecordingAudio(RuntimeHarness& harness)
    : harness_(harness), real_(std::make_unique<desktop::SdlAudio>())
{
}

std::shared_ptr<rt::Playback> RecordingAudio::play(const std::shared_ptr<const rt::Sound>& sound, double volume,
                                                   int times)
{
    const auto record = std::make_shared<PlayedSound>(PlayedSound{sound->name, volume, volume, times});
    // Noted before the mixer is asked, so a sound is listed even when no playback comes back.
    harness_.sounds.push_back(record);
    played_.emplace(sound.get(), record);
    auto real = real_->play(sound, volume, times);
    return real ? std::make_shared<RecordedPlayback>(record, std::move(real)) : nullptr;
}

void RecordingAudio::forget(const rt::Sound& sound)
{
    // A sound may have been played several times, and each turn takes out one entry. None may
    // stay, because the key is an address that a later sound could get.
    while (const auto entry = played_.extract(&sound))
        entry.mapped()->stopped = true;
    real_->forget(sound);
}

std::vector<rt::NetworkInterface> RecordingSystem::networkInterfaces()
{
    return harness_.networkInterfaces ? *harness_.networkInterfaces : desktop::QtSystem().networkInterfaces();
}

std::unique_ptr<rt::Window> RecordingWindows::openWindow(const rt::WindowOptions& options, rt::Stage& stage)
{
    auto window = QtWindowSystem::openWindow(options, stage);
    // The QPointer turns null when the window is destroyed, so `stages` can leave out its stage
    // without touching it.
    opened_.emplace_back(dynamic_cast<QObject*>(window.get()), &stage);
    return window;
}

std::vector<rt::Stage*> RecordingWindows::stages() const
{
    std::vector<rt::Stage*> open;
    for (const auto& [window, stage] : opened_)
        if (window)
            open.push_back(stage);
    return open;
}

} // namespace test

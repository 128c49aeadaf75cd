#pragma once

#include "runtime/data/Descriptor.h"
#include "runtime/device/SimulatedDevice.h"
#include "runtime/device/System.h"
#include "runtime/display/Stage.h"
#include "runtime/media/Audio.h"
#include "runtime/net/WebView.h"
#include "runtime/time/Clock.h"

#include <filesystem>

namespace test {

using namespace std::chrono_literals;

/// One sound that was started.
struct PlayedSound
{
    std::string name;
    double startVolume = 0;
    double volume = 0;
    int times = 1;
    bool stopped = false;
};

/// The real runtime on the real desktop ports, offscreen, with a virtual clock, a seeded random source, a simulated
/// device and a temporary data folder. Nothing is painted unless a test asks for it.
class RuntimeHarness
{
public:
    RuntimeHarness();
    virtual ~RuntimeHarness();

    /// Starts a runtime, after stopping any earlier one. The data folder, the package and the device stay.
    void startRuntime(rt::Descriptor descriptor = {.id = "com.example.test"}, std::uint64_t seed = 1);
    /// Ends it as the end of the process would.
    virtual void stop();

    /// Lets virtual time pass, running every delay and frame on the way. Network replies wait for `waitUntil`.
    void advance(rt::Milliseconds time);
    /// Advances until that many more frames have run.
    void advanceFrames(int count);
    /// Moves the main thread's processor time on, which only this does: as if the present work had taken that long.
    void spendProcessor(rt::Milliseconds time);
    /// Handles real events (network, web view, painting) with the virtual clock standing still, until `done` holds.
    /// Throws when that has not happened after a generous real time.
    void waitUntil(const std::function<bool()>& done);
    /// Waits until every request, and every one that follows from it, has ended.
    void settle();

    /// Real pointer events, at points of the first stage.
    void moveTo(rt::Point point);
    void press(rt::Point point);
    void release(rt::Point point);
    void click(rt::Point point);
    /// Clicks the middle of a node, on whichever stage it is. Whatever covers it gets the click instead.
    void click(const rt::Node& node);
    /// Clicks the shown node of that name; throws when there is none.
    void click(std::string_view name);
    /// False when a listener took the key.
    bool pressKey(rt::Key key);
    void type(std::string_view text);
    void resizeWindow(rt::Size size);

    /// The frontmost shown node at a path of names such as "quitMsg/yesQuit", each at any depth below the one before.
    std::shared_ptr<rt::Node> findShown(std::string_view path) const;
    bool isShown(std::string_view path) const { return findShown(path) != nullptr; }
    /// Like `findShown`, but throws when it is missing or no `T`.
    template <class T = rt::Node>
    T& shown(std::string_view path) const
    {
        if (const auto node = std::dynamic_pointer_cast<T>(findShown(path)))
            return *node;
        throw std::runtime_error("not shown: " + std::string(path));
    }
    /// The texts of all shown text fields on the first stage, from back to front.
    std::vector<std::string> shownTexts() const;
    /// Every open stage, the first one first.
    std::vector<rt::Stage*> stages() const;
    /// Writes the first window as a JPEG file, for a person to look at.
    void saveScreenshot(const std::filesystem::path& file) const;

    /// The package starts as the built one plus the tests' own modules. These change it for this harness alone.
    void putInPackage(const std::string& name, std::string_view bytes);
    void removeFromPackage(const std::string& name);
    std::string readFromPackage(const std::string& name) const;
    /// Stands for $XDG_DATA_HOME.
    std::filesystem::path dataHome() const;

    /// The calls to one extension so far, oldest first.
    std::vector<rt::SimulatedDevice::Call> callsTo(std::string_view extension) const;

    rt::SimulatedDevice device;
    std::vector<rt::SimulatedDevice::Call> deviceCalls;
    /// What went to `trace` and `print`.
    std::vector<std::string> consoleLines;
    /// What went to standard error, uncaught errors included.
    std::vector<std::string> errors;
    std::vector<std::string> openedLinks;
    std::vector<std::shared_ptr<const PlayedSound>> sounds;
    std::optional<int> exitStatus;
    /// When set, these stand for the machine's own.
    std::optional<std::vector<rt::NetworkInterface>> networkInterfaces;
    rt::WebEngine* webEngine = nullptr;

private:
    struct Machine;

    std::unique_ptr<Machine> machine_;
};

} // namespace test

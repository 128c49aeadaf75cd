/*
 * Runs a whole runtime inside the test process, on real Qt and HTTP but with a clock that stands
 * still until it is moved. The ports live in Machine, and startRuntime builds a runtime on them,
 * over one package folder and one data folder that last as long as the harness. A test moves
 * virtual time with advance or advanceFrames, and lets Qt and the network work in real time with
 * waitUntil. It acts through the pointer and key functions, and reads the results from the stages
 * and from what the ports have recorded.
 */
#include "support/RuntimeHarness.h"
#include "runtime/base/Budgets.h"

#include "desktop/http/CurlHttpClient.h"
#include "desktop/ports/PluginWebEngine.h"
#include "desktop/ports/QtGraphics.h"
#include "runtime/Runtime.h"
#include "runtime/base/Text.h"
#include "runtime/display/TextField.h"
#include "runtime/storage/Folder.h"
#include "runtime/time/Scheduler.h"
#include "support/RecordingPorts.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <QTimer>

#include <fstream>
#include <ranges>

namespace test {
namespace {

namespace fs = std::filesystem;

constexpr auto PATIENCE = 60s;

/// Qt can be started only once in a process, so it outlives every harness.
void startQt()
{
    // QApplication keeps references to these for as long as it lives, so they are static.
    static int argc = 1;
    static char name[] = "mirebloom-test";
    static char* argv[] = {name, nullptr};
    if (QApplication::instance())
        return;
    // The variables must be set before the application is made, because its constructor already
    // chooses the platform plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("SDL_AUDIODRIVER", "dummy");
    qputenv("QT_LOGGING_RULES", "default.warning=false;qt.qpa.*=false");
    qputenv("no_proxy", "127.0.0.1");
    new QApplication(argc, argv);
}

/// In memory where that can be had: an hour of virtual time is thousands of saves, and each would wait for a disk.
QString temporaryFolderPattern()
{
    return (QFileInfo("/dev/shm").isWritable() ? "/dev/shm" : QDir::tempPath()) + "/mirebloom-test-XXXXXX";
}

// Makes real folders but links the files, so that a test can exchange an entry without changing
// the source. A missing `from` counts as empty. A file name that `to` already has makes
// create_symlink throw, so packages linked into one folder must not share one. Links hold the path
// as given, so `from` should be absolute.
void linkFiles(const fs::path& from, const fs::path& to)
{
    fs::create_directories(to);
    std::error_code noSuchFolder;
    for (const fs::directory_entry& entry : fs::directory_iterator(from, noSuchFolder)) {
        if (entry.is_directory())
            linkFiles(entry, to / entry.path().filename());
        else
            fs::create_symlink(entry, to / entry.path().filename());
    }
}

// Searches in depth, from the last child back, and passes over invisible nodes with all that is in
// them. Other nodes may lie between two names: for "a" and "b" it finds an "a", then looks for "b"
// at any depth inside it, and goes on to the other children if there is none. `names` must not be
// empty.
std::shared_ptr<rt::Node> findIn(const rt::Node& top, std::span<const std::string> names)
{
    const auto* container = dynamic_cast<const rt::Container*>(&top);
    if (!container)
        return nullptr;
    for (const auto& child : container->children() | std::views::reverse) {
        if (!child->visible())
            continue;
        const bool matches = child->name() == names.front();
        if (matches && names.size() == 1)
            return child;
        if (auto found = findIn(*child, matches ? names.subspan(1) : names))
            return found;
    }
    return nullptr;
}

void collectTexts(const rt::Node& node, std::vector<std::string>& texts)
{
    if (!node.visible())
        return;
    if (const auto* field = dynamic_cast<const rt::TextField*>(&node))
        texts.push_back(field->text());
    if (const auto* container = dynamic_cast<const rt::Container*>(&node))
        for (const auto& child : container->children())
            collectTexts(*child, texts);
}

} // namespace

// Members are destroyed from the last to the first: the runtime goes before the ports that it
// refers to, and the temporary folder goes after everything that may have files in it.
struct RuntimeHarness::Machine
{
    explicit Machine(RuntimeHarness& harness) : console(harness), audio(harness), system(harness) {}

    QTemporaryDir temporary{temporaryFolderPattern()};
    fs::path package = fs::path(temporary.path().toStdString()) / "package";
    RecordingConsole console;
    VirtualClock clock;
    desktop::QtGraphics graphics;
    RecordingWindows windows;
    RecordingAudio audio;
    /// New for each runtime, so that no request of one is answered in the next.
    std::unique_ptr<desktop::CurlHttpClient> http;
    desktop::PluginWebEngine web{MIREBLOOM_LIBRARIES};
    RecordingSystem system;
    std::optional<rt::Runtime> runtime;
};

RuntimeHarness::RuntimeHarness()
{
    // Must come first, because Machine holds Qt objects.
    startQt();
    machine_ = std::make_unique<Machine>(*this);
    linkFiles(MIREBLOOM_PACKAGE, machine_->package);
    linkFiles(MIREBLOOM_TEST_PACKAGE, machine_->package);
    device.observe([this](const rt::SimulatedDevice::Call& call) { deviceCalls.push_back(call); });
}

// The ports write into members of the harness, so the runtime ends here, while all of those still
// exist.
RuntimeHarness::~RuntimeHarness()
{
    machine_->runtime.reset();
}

void RuntimeHarness::startRuntime(rt::Descriptor descriptor, std::uint64_t seed)
{
    // The earlier runtime must be gone before its clock is set back and its HTTP client is
    // replaced. Its saved data and the recorded calls stay, so a second start acts like starting
    // the program again.
    stop();
    exitStatus.reset();
    Machine& m = *machine_;
    m.clock.restart();
    m.http = std::make_unique<desktop::CurlHttpClient>();
    rt::WebEngine& web = webEngine ? *webEngine : m.web;
    m.runtime.emplace(rt::Ports{m.console, m.clock, m.graphics, m.windows, m.audio, *m.http, web, m.system, device},
                      rt::RuntimeOptions{std::move(descriptor), "Test", m.package, dataHome(), seed});
}

void RuntimeHarness::stop()
{
    machine_->runtime.reset();
}

// Goes from alarm to alarm, so that work runs at its own time. If the work at 16 sets an alarm for
// 32, advancing by 40 from 0 runs both and ends at 40. An alarm exactly at the end still rings,
// and a time of 0 runs what is already due.
void RuntimeHarness::advance(rt::Milliseconds time)
{
    const rt::Milliseconds end = machine_->clock.now() + time;
    while (machine_->clock.runUntil(end))
        rt::scheduler().runDue();
}

void RuntimeHarness::advanceFrames(int count)
{
    const rt::Subscription counter = rt::scheduler().onFrame([&count] { --count; });
    while (count > 0) {
        // Checked on each turn, since the work just run may have stopped the frames. The count
        // would then never fall, and with no alarm set the clock would leap to its greatest value.
        if (rt::scheduler().frameRate() == 0)
            throw std::runtime_error("no frames are running");
        machine_->clock.runUntil(rt::Milliseconds::max());
        rt::scheduler().runDue();
    }
}

void RuntimeHarness::spendProcessor(rt::Milliseconds time)
{
    machine_->clock.spendProcessor(time);
}

// Virtual time stands still in here, and only work that is already due runs. The limit is in real
// time. `done` is asked once before the first wait, so a condition that already holds needs no
// event.
void RuntimeHarness::waitUntil(const std::function<bool()>& done)
{
    // The server's threads change things without an event, so the loop also wakes by itself.
    QTimer heartbeat;
    heartbeat.start(1ms);
    const QDeadlineTimer deadline(PATIENCE);
    for (advance(0ms); !done(); advance(0ms)) {
        if (deadline.hasExpired())
            throw std::runtime_error("what the test waits for has not happened");
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // Without a running event loop, processEvents leaves objects given to deleteLater alive,
        // so their deletion is carried out here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Needs a runtime to have been started, because startRuntime makes the HTTP client.
void RuntimeHarness::settle()
{
    waitUntil([this] { return machine_->http->pendingRequests() == 0; });
}

// Takes a point on the stage, while the input expects one in the window, so it is mapped first.
// `press` and `release` do the same.
void RuntimeHarness::moveTo(rt::Point point)
{
    rt::stage().input().pointerMove(rt::stage().toWindow().map(point));
}

void RuntimeHarness::press(rt::Point point)
{
    rt::stage().input().pointerDown(rt::stage().toWindow().map(point));
}

void RuntimeHarness::release(rt::Point point)
{
    rt::stage().input().pointerUp(rt::stage().toWindow().map(point));
}

void RuntimeHarness::click(rt::Point point)
{
    press(point);
    release(point);
}

// Sends the centre of the node's bounds through its own stage, which may be that of a second
// window. The input is told only the point, not the node.
void RuntimeHarness::click(const rt::Node& node)
{
    rt::Stage* stage = node.stage();
    if (!stage)
        throw std::runtime_error("not on a stage: " + node.name());
    const rt::Point point = node.stageTransform().then(stage->toWindow()).map(node.localBounds().center());
    stage->input().pointerDown(point);
    stage->input().pointerUp(point);
}

void RuntimeHarness::click(std::string_view name)
{
    click(shown(name));
}

bool RuntimeHarness::pressKey(rt::Key key)
{
    return rt::stage().input().keyDown(key);
}

void RuntimeHarness::type(std::string_view text)
{
    while (!text.empty()) {
        // Cuts off one character at a time, so that one of several bytes is sent as a single key
        // press.
        const std::size_t length = rt::characterOffset(text, 1);
        rt::stage().input().keyDown(rt::Key::Other, std::string(text.substr(0, length)));
        text.remove_prefix(length);
    }
}

void RuntimeHarness::resizeWindow(rt::Size size)
{
    rt::stage().window().resize(size);
}

std::shared_ptr<rt::Node> RuntimeHarness::findShown(std::string_view path) const
{
    // Goes through the windows in the order they were opened, and the first with a match wins.
    for (const rt::Stage* stage : stages())
        if (auto found = findIn(*stage, rt::split(path, "/")))
            return found;
    return nullptr;
}

std::vector<std::string> RuntimeHarness::shownTexts() const
{
    std::vector<std::string> texts;
    collectTexts(rt::stage(), texts);
    return texts;
}

std::vector<rt::Stage*> RuntimeHarness::stages() const
{
    return machine_->windows.stages();
}

void RuntimeHarness::saveScreenshot(const fs::path& file) const
{
    std::ofstream(file, std::ios::binary) << rt::stage().snapshot().encodeJpeg(95);
}

void RuntimeHarness::putInPackage(const std::string& name, std::string_view bytes)
{
    // The entry may be a link to a source file. Removing it first keeps the write from going
    // through the link.
    removeFromPackage(name);
    rt::Folder(machine_->package).write(name, bytes);
}

void RuntimeHarness::removeFromPackage(const std::string& name)
{
    fs::remove(machine_->package / name);
}

std::string RuntimeHarness::readFromPackage(const std::string& name) const
{
    return rt::Folder(machine_->package).read(name, rt::budget::DOWNLOAD_BYTES);
}

// Lies beside the package in the temporary folder, so it outlasts a runtime but is removed with
// the harness.
fs::path RuntimeHarness::dataHome() const
{
    return machine_->package.parent_path() / "data";
}

std::vector<rt::SimulatedDevice::Call> RuntimeHarness::callsTo(std::string_view extension) const
{
    std::vector<rt::SimulatedDevice::Call> calls;
    std::ranges::copy_if(deviceCalls, std::back_inserter(calls),
                         [&](const auto& call) { return call.extension == extension; });
    return calls;
}

} // namespace test

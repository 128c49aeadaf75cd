/*
 * Holds the state of the one running application and gives the rest of the program its parts
 * through free functions. The constructor makes the state, then the stage; the destructor takes
 * them down in a fixed order. Each of these functions goes through state(), which throws when
 * nothing is running.
 */
#include "runtime/Runtime.h"

#include "runtime/base/Random.h"
#include "runtime/device/Application.h"
#include "runtime/media/PictureCache.h"
#include "runtime/modules/Modules.h"
#include "runtime/storage/LocalStore.h"

namespace rt {
namespace {

constexpr double STARTING_FRAME_RATE = 30;

/// What one running application owns, in the order of its making.
struct State
{
    Ports ports;
    RuntimeOptions options;
    // Members are made from top to bottom, so options must stand above this line and the folders
    // that use it below. A data home "/data" and the id "game" give "/data/game".
    std::filesystem::path dataFolder = options.dataHome / options.descriptor.id;
    Random random{options.randomSeed};
    Scheduler scheduler{ports.clock};
    Application application;
    Folder package{options.packageFolder};
    Folder appStorage{dataFolder / "storage"};
    Folder documents{dataFolder / "documents"};
    LocalStores stores{Folder(dataFolder / "stores")};
    PictureCache pictures;
    Modules modules;
    // Empty until the constructor fills it, which happens after the rest of the state can be
    // reached.
    std::optional<Stage> stage;
};

/// A plain pointer, so that it stays valid while the state's members are being destroyed.
State* running = nullptr;

State& state()
{
    if (!running)
        throw std::logic_error("no application is running");
    return *running;
}

} // namespace

Runtime::Runtime(const Ports& ports, RuntimeOptions options)
{
    // Checked first, so a refused second runtime leaves the running one untouched.
    if (running)
        throw std::logic_error("an application is running already");
    running = new State{ports, std::move(options)};
    Folder(running->dataFolder).removeAbandonedDrafts();
    // descriptor() reads through running, which therefore has to be set by now.
    running->stage.emplace(WindowOptions{running->options.windowTitle, descriptor().designSize()});
    running->scheduler.setFrameRate(STARTING_FRAME_RATE);
}

Runtime::~Runtime()
{
    // The stage lets go of its children before the modules that may have supplied them are
    // unloaded.
    running->stage->removeChildren();
    running->modules.unloadAll();
    running->ports.bridge.closeAll();
    // The pointer is cleared only after this, so destructors of the members can still call the
    // functions below. Members go in reverse order, the stage first and the ports last.
    delete running;
    running = nullptr;
}

// clang-format off
Application& application() { return state().application; }
const Folder& appStorage() { return state().appStorage; }
Audio& audio() { return state().ports.audio; }
Clock& clock() { return state().ports.clock; }
const Descriptor& descriptor() { return state().options.descriptor; }
const Folder& documents() { return state().documents; }
Graphics& graphics() { return state().ports.graphics; }
HttpClient& http() { return state().ports.http; }
LocalStores& localStores() { return state().stores; }
Modules& modules() { return state().modules; }
NativeBridge& nativeBridge() { return state().ports.bridge; }
const Folder& package() { return state().package; }
PictureCache& pictureCache() { return state().pictures; }
// All callers draw from one generator, so an added call shifts the numbers that later callers get.
double random() { return state().random.next(); }
Scheduler& scheduler() { return state().scheduler; }
// Valid only once the constructor has made the stage, since the optional is not checked here.
Stage& stage() { return *state().stage; }
System& system() { return state().ports.system; }
WebEngine& webEngine() { return state().ports.web; }
WindowSystem& windowSystem() { return state().ports.windows; }

// These three share one console and differ in level alone; like the rest, they throw when no
// application is running.
void trace(std::string_view line) { state().ports.console.write(Console::Level::Trace, line); }
void print(std::string_view line) { state().ports.console.write(Console::Level::Info, line); }
void reportError(std::string_view line) { state().ports.console.write(Console::Level::Error, line); }
// clang-format on

} // namespace rt

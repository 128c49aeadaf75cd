/*
 * Runs the application on the test runtime and records its debug log, commands and direct calls.
 * Launching stops the earlier run, starts the runtime with a copy of `build` and puts the
 * application on the stage. A scheduled callback then binds to the game's commands once the
 * delayed start-up has made a container. When the game reports that it is ready, a recorder takes
 * the place of the host's methods and passes each call on to them. The records live in the
 * harness, so they can still be read after a run has ended.
 */
#include "support/AppHarness.h"
#include "runtime/base/Budgets.h"

#include "protocol/Messages.h"
#include "runtime/device/Application.h"
#include "runtime/storage/Folder.h"
#include "runtime/time/Scheduler.h"

#include <algorithm>

namespace test {

// Copies each debug line into the harness's log before the base class handles it, so what the base
// class does with the line has no effect on the record. The log is held by reference and must
// outlive this object.
class AppHarness::Application : public host::QFGameWrapper
{
public:
    explicit Application(Lines& log) : log_(log) {}

    void textDebug(const std::string& text) override
    {
        log_.push_back(text);
        QFGameWrapper::textDebug(text);
    }

private:
    Lines& log_;
};

/// Stands between the game and the host's methods.
class AppHarness::CallRecorder final : public protocol::HostObject
{
public:
    explicit CallRecorder(AppHarness& harness) : harness_(harness) {}

    std::optional<rt::Value> call(std::string_view method, const rt::Value::List& arguments) override
    {
        // Noted before it is passed on, so a call that throws is recorded too. The container is
        // looked up for each call because every launch makes a new one, while the recorder stays.
        harness_.directCalls.push_back({std::string(method), arguments});
        return harness_.container().methods.call(method, arguments);
    }

private:
    AppHarness& harness_;
};

AppHarness::AppHarness() : recorder_(std::make_unique<CallRecorder>(*this))
{
    build = {.id = "com.example.test",
             .versionNumber = "1.0.0",
             .renderMode = "cpu",
             .aspectRatio = "landscape",
             .description = {{"ctx", "amazon"}, {"spl", "false"}}};
    useLoopbackServer();
}

AppHarness::~AppHarness()
{
    // The application holds a reference to `debugLog`, so it has to go before the members do. The
    // base destructor could no longer reach this override.
    AppHarness::stop();
}

void AppHarness::useBuild(const std::string& name)
{
    build = rt::Descriptor::parse(rt::Folder(MIREBLOOM_BUILDS).read(name + ".xml", rt::budget::DOWNLOAD_BYTES));
}

void AppHarness::useLoopbackServer()
{
    const Table folders{{"gameDataUrl", ""},
                        {"deviceStoreUrl", "dso/"},
                        {"coinsUrl", "coins/"},
                        {"moreGamesUrl", "moregames/"},
                        {"partnerGamesUrl", "partner/"},
                        {"advertSelectorUrl", "adverts/"},
                        {"installPartnerUrl", "install/"}};
    for (const auto& [setting, folder] : folders)
        build.settings[setting] = server.url(folder);
}

void AppHarness::useTestGame()
{
    // Overwrites the game's file in the package, so this has to come before the launch that loads
    // it.
    putInPackage(host::GameWrapper::GAME_URL, readFromPackage("testgame.qfm"));
}

void AppHarness::launch(const Table& description, std::uint64_t seed)
{
    // Stopping comes first, so that whatever the old run still logs is cleared with the rest.
    stop();
    debugLog.clear();
    commands.clear();
    directCalls.clear();
    // The console lines are not cleared here; notices are just read from the present end onwards.
    noticesReadUpTo_ = consoleLines.size();

    // A copy, so that settings for this run do not stay in `build` for the next.
    rt::Descriptor descriptor = build;
    for (const auto& [key, text] : description)
        descriptor.description[key] = text;
    startRuntime(std::move(descriptor), seed);
    application_ = rt::stage().add<Application>(debugLog);
    // This comes due right after the delayed start-up, and before any module has been read.
    listening_ = rt::scheduler().after(Application::STARTUP_DELAY, [this] { listenToGame(); });
}

void AppHarness::listenToGame()
{
    container().signaller.bind([this](const std::string& command) {
        // The command is noted whether or not a game is connected. The recorder is handed over
        // just when there is a proxy to take it.
        commands.push_back(command);
        if (command == protocol::CMD_GAME_READY && container().apiProxy)
            container().apiProxy->apiClass.setWrapperAPI(*recorder_);
    });
}

void AppHarness::start(const Table& description, std::uint64_t seed)
{
    launch(description, seed);
    advance(Application::STARTUP_DELAY);
    awaitGame();
}

void AppHarness::awaitGame()
{
    // Lets work that is already due run without moving the clock, so that the splash check sees
    // its outcome.
    advance(0ms);
    if (container().showingSplash())
        advance(host::Splash::SPLASH_DURATION);
}

void AppHarness::endApplication()
{
    // The callback asks for the container, which throws once the application is gone, so it must
    // not come due later.
    listening_.cancel();
    // The member is emptied before the removal starts, so `application` already throws while the
    // object is being taken down.
    if (application_)
        std::exchange(application_, nullptr)->removeFromParent();
}

void AppHarness::stop()
{
    // The application leaves the stage while the runtime that holds it is still running.
    endApplication();
    RuntimeHarness::stop();
}

host::QFGameWrapper& AppHarness::application() const
{
    if (!application_)
        throw std::logic_error("the application is not running");
    return *application_;
}

host::AppController& AppHarness::controller() const
{
    if (!application().controller())
        throw std::logic_error("the delayed start-up has not run");
    return *application().controller();
}

TestGame& AppHarness::game() const
{
    TestGame* game = nullptr;
    // Without a proxy no game is connected. With one, the lookup by name still finds nothing if
    // the loaded module is not the test game.
    if (container().apiProxy)
        game = container().gameLoader->domain()->find<TestGame>(TestGame::QUALIFIED_NAME);
    if (!game)
        throw std::logic_error("the test game is not running");
    return *game;
}

void AppHarness::setActive(bool active)
{
    rt::application().setActive(active);
}

bool AppHarness::logged(std::string_view text) const
{
    return std::ranges::any_of(debugLog, [text](const std::string& line) { return line.find(text) != line.npos; });
}

AppHarness::Lines AppHarness::statistics()
{
    settle();
    Lines all;
    // Each request is copied, since looking up a field with [] may add it to the query.
    for (LoopbackServer::Request request : server.requests("api/logStat"))
        all.push_back(request.query["stat"] + (request.query.contains("data") ? ":" + request.query["data"] : ""));
    std::ranges::sort(all);
    return all;
}

AppHarness::Lines AppHarness::takeNotices()
{
    // The client traces each notice as "on container message:NAME/1".
    constexpr std::string_view PREFIX = "on container message:";
    Lines notices;
    for (std::size_t i = noticesReadUpTo_; i < consoleLines.size(); ++i) {
        // The name lies between the prefix and the last slash, so a slash within the name itself
        // would be kept.
        if (const std::string& line = consoleLines[i]; line.starts_with(PREFIX))
            notices.push_back(line.substr(PREFIX.size(), line.rfind('/') - PREFIX.size()));
    }
    noticesReadUpTo_ = consoleLines.size();
    return notices;
}

} // namespace test

#include "host/container/GameWrapper.h"

#include "host/container/HostMethods.h"
#include "host/container/ScreenFit.h"
#include "host/core/FailureGuard.h"
#include "host/core/WrapperSlots.h"
#include "host/services/QFGameDataAPI.h"
#include "protocol/Messages.h"
#include "runtime/base/Text.h"
#include "runtime/display/Stage.h"
#include "runtime/time/Scheduler.h"

namespace host {

namespace {

protocol::ConfigAPI displayFlags()
{
    return {.showQuitButtons = GameConfig::get("showQuitButtons") != "false",
            .showMoreGamesButtons = GameConfig::get("showMoreGamesButtons") != "false",
            .showLeaderboardButtons = GameConfig::get("showLeaderboardButtons") == "true"};
}

void setGpuLayer(protocol::GpuLayerClass* layer)
{
    wrapper().gpuLayerClass = layer;
    wrapper().usesGpuLayer = layer != nullptr;
}

} // namespace

GameWrapper::GameWrapper(AppContext& context, IAppController& controller)
    : context_(&context), urlHandler_(*context.urlHandler), appController_(controller)
{
    addHostMethods(*this, controller);
    textDebug("Game Wrapper Created.");
}

GameWrapper::~GameWrapper()
{
    // First of all, so that the game cannot call into a host that is half gone.
    if (apiProxy)
        apiProxy->dispose();
    unloadModule();
}

void GameWrapper::loadGame(const std::string& url)
{
    textDebug("Loading game:" + url);
    gameURL = url;
    if (context_->skipSplash) {
        loadAndShowGame();
        return;
    }
    log("Init Container.");
    splash_.emplace(log, [this] {
        splashComplete = true;
        splash_.reset();
        loadAndShowGame();
    });
}

void GameWrapper::loadAndShowGame()
{
    log("Load game...");
    unloadModule();
    gameLoader = std::make_shared<LocalLoader>(LocalLoader::WhenTooDear::PackagedNextStart);
    fitToScreen(*gameLoader);

    using rt::LoaderEvent;
    loaderEvents_ += gameLoader->addEventListener(LoaderEvent::COMPLETE, [this] { onGameLoaded(); });
    loaderEvents_ += gameLoader->addEventListener(LoaderEvent::FAILED,
                                                  [this](const LoaderEvent& event) { onGameLoadError(event.text); });
    loaderEvents_ += gameLoader->addEventListener(LoaderEvent::UNCAUGHT_ERROR,
                                                  [this](const LoaderEvent& event) { onGameError(event.text); });

    gameLoader->setName("gameLoader");
    gameLoader->setVisible(false);
    rt::stage().addChildAt(gameLoader.get(), 0);
    textDebug("begin loading '" + *gameURL + "'");
    gameLoader->loadContent(*gameURL, {.joinHostDomain = context_->platform == PlatformType::IOS});
}

void GameWrapper::onGameLoaded()
{
    textDebug("Game Loaded successfully.");
    const rt::Domain& domain = *gameLoader->domain();
    rt::scheduler().setFrameRate(domain.manifest().frameRate);

    auto* apiClass = domain.find<protocol::GameApiClass>(protocol::GameApiClass::QUALIFIED_NAME);
    if (!apiClass) {
        const std::string reason = *gameURL + " has no class " + protocol::GameApiClass::QUALIFIED_NAME;
        if (!gameLoader->fallBack(reason))
            onGameLoadError(reason);
        return;
    }
    setGpuLayer(domain.find<protocol::GpuLayerClass>(protocol::GpuLayerClass::QUALIFIED_NAME));
    connect(*apiClass);

    // The game runs inside each of these steps, and may quit there.
    apiProxy->tellGameAPIReady();
    if (apiProxy)
        sendPlatformToGame(*context_);
    if (apiProxy)
        showGame();
}

void GameWrapper::connect(protocol::GameApiClass& apiClass)
{
    apiClass.platform = context_->getPlatformName();
    apiClass.playerName = "Guest";
    if (failureOf([&] { apiClass.setWrapperAPI(methods); }))
        logBoth("Outdated Client API used");

    apiProxy.emplace(apiClass, [this](const std::string& command, const std::string& gameId,
                                      const rt::Value::List& args) { onGameApiEvent(command, gameId, args); });

    if (apiClass.config) {
        apiClass.config = displayFlags();
        return;
    }
    log("This game is not using API v.2 or newer.  Configuration variables are not supported.");
    log("You may also get this error if you are not calling QFGAmeAPI.create within your games constructor class.");
    log("Please see documentation for example.");
}

void GameWrapper::showGame()
{
    textDebug("API created successfully.");
    gameLoader->setVisible(true);
    QFGameDataAPI::logStat(QFGameDataAPI::STAT_GAME_PLAY);

    WrapperSlots& app = wrapper();
    if (app.showGameStartAd)
        showAdvertisement("gameStart");
    if (app.useExactScale)
        rt::stage().setScaleMode(rt::ScaleMode::ExactFit);
    app.displayWidth = rt::stage().stageWidth();
    app.displayHeight = rt::stage().stageHeight();
    textDebug("Width at game loaded:" + rt::formatNumber(app.displayWidth));
    textDebug("Height at game loaded:" + rt::formatNumber(app.displayHeight));
}

void GameWrapper::onGameLoadError(const std::string& reason)
{
    const std::string line = "[ERROR] could not load game:" + reason;
    log(line, Log::ERROR_LEVEL);
    rt::reportError(line);
}

void GameWrapper::onGameError(const std::string& message)
{
    const std::string line = "Uncaught error in the game: " + message;
    logBoth(line);
    logBoth("--->stack:not recorded", Log::ERROR_LEVEL);
    rt::reportError(line);
}

void GameWrapper::shutdownGame()
{
    splash_.reset();
    if (!gameLoader) {
        gameURL.reset();
        return;
    }
    if (std::exchange(shuttingDown_, true))
        return;

    textDebug("shutting down game");
    if (apiProxy) {
        apiProxy->notifyGame(protocol::CONTAINER_GAME_QUITTING);
        apiProxy->dispose();
    }
    unloadModule();
    onRemoveAd();
    textDebug("ad is shut down");
    gameURL.reset();
    shuttingDown_ = false;
    textDebug("events and variables cleared");
}

void GameWrapper::unloadModule()
{
    if (gameLoader)
        guarded("unable to shut down game", [this] { gameLoader->unload(); });
    loaderEvents_.clear();
    gameLoader.reset();
    apiProxy.reset();
    setGpuLayer(nullptr);
}

void GameWrapper::notifyGame(const std::string& event)
{
    if (apiProxy)
        apiProxy->notifyGame(event);
}

void GameWrapper::sendPlatformToGame(AppContext& context)
{
    if (!apiProxy)
        throw std::logic_error("apiProxy is null");
    context_ = &context;
    log(context.getPlatformName());
    apiProxy->apiClass.platform = context.getPlatformName();
    apiProxy->notifyGame(protocol::CMD_SET_PLATFORM);
}

void GameWrapper::onDSOReady()
{
    dsoReady = true;
    textDebug("GameWrapper::onDSOReady");
}

void GameWrapper::onDSOFailed()
{
    dsoReady = true;
    textDebug("GameWrapper::onDSOFailed");
}

void GameWrapper::logBoth(const std::string& line, int level) const
{
    log(line, level);
    textDebug(line);
}

} // namespace host

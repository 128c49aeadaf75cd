#pragma once

#include "host/container/ApiProxy.h"
#include "host/container/LocalLoader.h"
#include "host/container/MethodTable.h"
#include "host/container/PackageCache.h"
#include "host/container/Signaller.h"
#include "host/container/Splash.h"
#include "host/core/AppContext.h"
#include "host/core/IAppController.h"
#include "host/core/Log.h"
#include "host/promotion/InGameAd.h"
#include "host/ui/OwnedNode.h"

namespace host {

/// The game container: it loads one game at a time, connects it to the protocol (docs/protocol.md), and takes it down.
///
/// GameWrapper.cpp has loading and lifetime, GameCommands.cpp the answers to commands, and GameRequests.cpp the direct
/// calls that the host also makes itself. `addHostMethods` lists all direct calls.
class GameWrapper final : public IGameWrapper
{
public:
    static constexpr char GAME_URL[] = "game.qfm";

    GameWrapper(AppContext& context, IAppController& controller);
    ~GameWrapper() override;

    /// Shows the splash, unless the context skips it, and then loads the module.
    void loadGame(const std::string& url);
    /// Ends the game, or its loading. Safe from inside the game's own code.
    void shutdownGame();
    bool showingSplash() const { return splash_.has_value(); }

    void notifyGame(const std::string& event) override;
    /// Goes over to `context`, and tells the game its platform. Throws `std::logic_error` when no game is connected.
    void sendPlatformToGame(AppContext& context);

    /// The device-wide store has synced, or gone offline.
    void onDSOReady();
    void onDSOFailed();

    void reportGameState(const std::string& gameState) override;
    void onOpenAppPurchasePage(const std::string& packageName) override;
    // In the desktop context these four only describe what was asked.
    void showAdvertisement(const std::string& location);
    void displayScoreboard(const std::string& scoreboardId);
    void submitScore(const std::string& scoreboardId, double score, const std::string& extra);
    void grantAchievement(std::string achievementId);

    Log log;
    Signaller signaller;
    /// The target of the game's direct calls.
    MethodTable methods;
    PackageCache packages;
    bool dsoReady = false;
    bool splashComplete = false;
    /// The module that is being loaded or played.
    std::optional<std::string> gameURL;
    OwnedNode<LocalLoader> gameLoader;
    /// There from the module's connection to its shutdown.
    std::optional<ApiProxy> apiProxy;

private:
    void loadAndShowGame();
    void onGameLoaded();
    void connect(protocol::GameApiClass& apiClass);
    void showGame();
    void onGameLoadError(const std::string& reason);
    void onGameError(const std::string& message);
    void unloadModule();

    void onGameApiEvent(const std::string& command, const std::string& gameId, const rt::Value::List& args);
    void handleCommand(const std::string& command, const std::string& gameId, const rt::Value::List& args);
    void onLog(const std::string& message);
    void onCustomCommand(const std::string& text);
    /// The position is relative to the module.
    void onShowAd(int x, int y);
    void onShowNextAd();
    void onRemoveAd();

    /// Writes to the container's log and to the debug log.
    void logBoth(const std::string& line, int level = 0) const;
    /// In the desktop context, shows `description` in place of a service's work and gives true.
    bool answerForTesting(const std::string& description);

    AppContext* context_;
    IURLHandler& urlHandler_;
    IAppController& appController_;
    std::optional<Splash> splash_;
    std::optional<InGameAd> inGameAd_;
    rt::Subscriptions loaderEvents_;
    bool shuttingDown_ = false;
    rt::Milliseconds lastAdShown_{-50000};
};

} // namespace host

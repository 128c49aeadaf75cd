#pragma once

#include "game/qfgameapi/Forwarders.h"
#include "game/qfgameapi/QFGameEvent.h"
#include "protocol/GameApiClass.h"
#include "runtime/display/Stage.h"
#include "runtime/events/EventDispatcher.h"

namespace game {

/// The game's side of the protocol (docs/protocol.md). The one instance raises the host's notices as `QFGameEvent`s.
///
/// The static operations can be called on the class or on the instance. Those that talk to the host throw
/// `std::logic_error` while there is no instance, and commands also until the host is ready.
class QFGameAPI final : public rt::EventDispatcher
{
public:
    using Text = std::optional<std::string>;

    static constexpr std::string_view VERSION = "0.2";

    static constexpr std::string_view STAT_TYPE_MIN = "min";
    static constexpr std::string_view STAT_TYPE_MAX = "max";
    static constexpr std::string_view STAT_TYPE_REPLACE = "replace";

    static constexpr std::string_view GAMESTATE_MAIN_MENU = protocol::GAMESTATE_MAIN_MENU;
    static constexpr std::string_view GAMESTATE_LEVEL_SELECT = protocol::GAMESTATE_LEVEL_SELECT;
    static constexpr std::string_view GAMESTATE_PLAYING = protocol::GAMESTATE_PLAYING;
    static constexpr std::string_view GAMESTATE_LEVEL_END = protocol::GAMESTATE_LEVEL_END;
    static constexpr std::string_view GAMESTATE_GAME_END = protocol::GAMESTATE_GAME_END;

    static constexpr CoinsAPI coins{};
    static constexpr GamedataAPI gamedata{};
    static constexpr InsightsAPI insights{};

    /// For a module's entry: puts the class object where the host looks for it.
    static void define(rt::Domain& domain);

    /// Makes the one instance. A game does so on its first frame, before the host fills in `config`.
    static QFGameAPI& create(rt::Stage& stage, std::string gameId);
    static QFGameAPI& getInstance();
    /// The game's half of the handshake; `QFGameEvent::CONTAINER_READY` follows once the host has done its own.
    static void gameReady();
    static bool isContainerReady();

    /// The listener ends with its subscription, or when the host disposes of the instance.
    template <class Listener>
    static rt::Subscription addEventListener(QFGameEvent::Type type, Listener listener,
                                             rt::ListenerOptions options = {})
    {
        return getInstance().EventDispatcher::addEventListener(type, std::move(listener), options);
    }

    rt::Stage& stage() const { return stage_; }
    const std::string& gameId() const { return gameId_; }

    // What the host has written.
    static const std::string& platform();
    static const std::string& playerName();
    static protocol::ConfigAPI config();

    /// With true the back key comes as `QFGameEvent::USER_PRESSED_BACK_BUTTON` instead of going to the system.
    static void setGameHandlesBackButton(bool handles);

    // Commands.
    static void log(std::string_view message) { send(protocol::CMD_LOG, {message}); }
    static void setFrameRate(double frameRate) { send(protocol::CMD_SET_FRAME_RATE, {frameRate}); }
    static void setStageQuality(std::string_view stageQuality)
    {
        send(protocol::CMD_SET_STAGE_QUALITY, {stageQuality});
    }
    static void changeProfile() { send(protocol::CMD_CHANGE_PROFILE); }
    static void openAppPurchasePage(std::string_view packageName) { getInstance().openAppPurchagePage(packageName); }
    static void showAd(double xPos, double yPos) { send(protocol::CMD_SHOW_AD, {xPos, yPos}); }
    static void removeAd() { send(protocol::CMD_REMOVE_AD); }
    static void showNextAd() { send(protocol::CMD_SHOW_NEXT_AD); }
    static void customCommand(std::string_view cCommand) { send(protocol::CMD_CUSTOM_COMMAND, {cCommand}); }
    static void showMoreGames() { send(protocol::CMD_SHOW_MORE_GAMES); }
    static void requestPause() { send(protocol::CMD_PAUSE_GAME); }
    static void requestResume() { send(protocol::CMD_RESUME_GAME); }
    /// By the time this returns the instance is gone and the module has been silenced.
    static void requestQuit() { send(protocol::CMD_QUIT_GAME); }
    /// Throws `std::invalid_argument` unless `type` is one of the three stat types.
    void submitStat(std::string_view name, int value, bool displayLeaderboard = true,
                    std::string_view type = STAT_TYPE_MAX);
    /// Games call it by this spelling.
    void openAppPurchagePage(std::string_view package) { send(protocol::CMD_OPEN_APP_PURCHASE_PAGE, {package}); }
    void showLeaderboard(std::string_view name) { send(protocol::CMD_SHOW_LEADERBOARD, {name}); }

    // Direct calls.
    static void reportGameState(std::string_view state) { call("reportGameState", {state}); }
    static void show3rdPartyAd(std::string_view location = {}, std::string_view extraData = {});
    static bool usingGameServices() { return call("usingGameServices").isTrue(); }
    static Text getGameServicesName() { return call("getGameServicesName").text(); }
    static void displayScoreboard(std::string_view scoreboardId) { call("displayScoreboard", {scoreboardId}); }
    static void hideScoreboard() { call("hideScoreboard"); }
    static void submitScore(std::string_view scoreboardId, double score, std::string_view extra);
    static void grantAchievement(std::string_view id) { call("grantAchievement", {id}); }
    static void showAchievements() { call("showAchievements"); }
    static bool hasAchievement(std::string_view id) { return call("hasAchievement", {id}).isTrue(); }
    static bool isPackageInstalled(std::string_view packageId);
    static Text getFilePath(std::string_view filename) { return call("getFilePath", {filename}).text(); }
    static Text getConfigVariable(std::string_view varName) { return call("getConfigVariable", {varName}).text(); }
    static void initChartBoost(std::string_view appId, std::string_view appSignature);
    static void chartBoostShowInterstitial(std::string_view location = {});
    static void chartBoostShowMoreApps() { call("chartBoostShowMoreApps"); }
    static void initPocketChange(std::string_view id) { call("initPocketChange", {id}); }
    static void showRewardScreen() { call("showRewardScreen"); }
    static void showShopScreen() { call("showShopScreen"); }
    static void showMorePocketChangeGames() { call("showMorePocketChangeGames"); }
    static void showRewardsOverlay(std::string_view location, std::string_view extraData);
    static void hideRewardsOverlay() { call("hideRewardsOverlay"); }

    /// Calls any method of the host by name; it needs no instance. Null when there is no host or no such method, and
    /// when the method fails, which is reported to the host's log.
    static rt::Value apiCall(std::string_view func, const rt::Value::List& arguments = {});
    /// Sends any command under the game's id.
    static void send(const std::string& command, const rt::Value::List& arguments = {});

private:
    QFGameAPI(rt::Stage& stage, std::string gameId) : stage_(stage), gameId_(std::move(gameId)) {}

    static rt::Value call(std::string_view func, const rt::Value::List& arguments = {});

    rt::Stage& stage_;
    std::string gameId_;
};

} // namespace game

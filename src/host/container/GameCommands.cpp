#include "host/bridges/RatingPrompt.h"
#include "host/container/GameWrapper.h"
#include "host/core/WrapperSlots.h"
#include "host/services/QFGameDataAPI.h"
#include "protocol/Messages.h"

namespace host {

namespace {

constexpr rt::Milliseconds LEAST_TIME_BETWEEN_SYNCED_ADS{45000};

} // namespace

void GameWrapper::onGameApiEvent(const std::string& command, const std::string& gameId, const rt::Value::List& args)
{
    // A game may answer the notice that it is quitting by asking to quit.
    if (shuttingDown_ && command == protocol::CMD_QUIT_GAME)
        return;
    handleCommand(command, gameId, args);
    signaller.dispatch(command);
}

void GameWrapper::handleCommand(const std::string& command, const std::string& gameId, const rt::Value::List& args)
{
    using namespace protocol;
    const auto argument = [&args](std::size_t index) { return index < args.size() ? args[index] : rt::Value(); };
    const auto text = [&argument](std::size_t index) { return argument(index).toString(); };
    IRewardAdManager* rewards = wrapper().rewardAdManager;

    if (command == CMD_GAME_READY) {
        QFGameDataAPI::comboGameLoaded(gameId);
    } else if (command == CMD_LOG) {
        onLog(text(0));
    } else if (command == CMD_PAUSE_GAME) {
        notifyGame(CONTAINER_GAME_PAUSING);
        if (rewards)
            rewards->pause();
    } else if (command == CMD_RESUME_GAME) {
        notifyGame(CONTAINER_GAME_RESUMED);
        if (rewards)
            rewards->resume();
    } else if (command == CMD_QUIT_GAME) {
        QFGameDataAPI::unloadComboGame();
        log("Game Quit.");
    } else if (command == CMD_RECEIVE_STAT) {
        log("Stat Received, Name:" + text(0) + " value:" + text(1) + " statType:" + text(3));
    } else if (command == CMD_SHOW_LEADERBOARD) {
        log("Show leaderboard command received for stat: " + text(0));
        if (gameServicesAPI)
            gameServicesAPI->displayScoreboard(text(0));
    } else if (command == CMD_SHOW_AD) {
        onShowAd();
    } else if (command == CMD_CHANGE_PROFILE) {
        log("onChangeProfile function");
    } else if (command == CMD_OPEN_APP_PURCHASE_PAGE) {
        log(text(0));
        onOpenAppPurchasePage(text(0));
    } else if (command == CMD_CUSTOM_COMMAND) {
        onCustomCommand(text(0));
    }
}

void GameWrapper::onLog(const std::string& message)
{
    textDebug("Log From API:" + message);
    log("API log:" + message);
}

void GameWrapper::onCustomCommand(const std::string& text)
{
    onLog("Custom Command:" + text);
    if (text == "show3rdpartyad")
        showAdvertisement("gameEndScreen");
    else if (text == "incrementRatingPrompt" && wrapper().useRatingPrompt)
        RatingPrompt::incrementEventCount();
}

void GameWrapper::onShowAd()
{
    if (wrapper().show3rdPartyWithInternal) {
        if (rt::clock().now() > lastAdShown_ + LEAST_TIME_BETWEEN_SYNCED_ADS) {
            showAdvertisement("synced with internall 300x250");
            lastAdShown_ = rt::clock().now();
        } else {
            textDebug("Ad already shown within the last 45 seconds.");
        }
    }
}

} // namespace host

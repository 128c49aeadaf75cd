#include "host/bridges/RatingPrompt.h"
#include "host/container/GameWrapper.h"
#include "host/core/ALSettings.h"
#include "host/core/FailureGuard.h"
#include "host/core/WrapperSlots.h"
#include "host/services/QFGameDataAPI.h"
#include "protocol/Messages.h"
#include "runtime/base/Text.h"
#include "runtime/display/Stage.h"

#include <cmath>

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
    const auto integer = [&text](std::size_t index) { return rt::toInt(rt::parseNumber(text(index)).value_or(0)); };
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
            guarded("The leaderboard cannot be shown", [&] { gameServicesAPI->displayScoreboard(text(0)); });
    } else if (command == CMD_SHOW_AD) {
        onShowAd(integer(0), integer(1));
    } else if (command == CMD_REMOVE_AD) {
        onRemoveAd();
    } else if (command == CMD_SHOW_NEXT_AD) {
        onShowNextAd();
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

void GameWrapper::onShowAd(int x, int y)
{
    if (wrapper().show3rdPartyWithInternal) {
        if (rt::clock().now() > lastAdShown_ + LEAST_TIME_BETWEEN_SYNCED_ADS) {
            showAdvertisement("synced with internall 300x250");
            lastAdShown_ = rt::clock().now();
        } else {
            textDebug("Ad already shown within the last 45 seconds.");
        }
    }
    onRemoveAd();
    // The game may have quit when it heard of the full-screen advert.
    if (!gameLoader)
        return;
    inGameAd_.emplace(rt::stage(), *context_, ALSettings::applicationId());
    inGameAd_->log = log;
    inGameAd_->loadAndShowAd(rt::toInt(x + std::round(gameLoader->x())), rt::toInt(y + std::round(gameLoader->y())));
}

void GameWrapper::onShowNextAd()
{
    if (inGameAd_)
        inGameAd_->showNextAd();
}

void GameWrapper::onRemoveAd()
{
    if (inGameAd_)
        inGameAd_->shutdownAd();
    inGameAd_.reset();
}

} // namespace host

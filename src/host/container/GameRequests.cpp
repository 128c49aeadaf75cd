#include "host/ads/connector/RewardAdManagerPallix.h"
#include "host/container/GameWrapper.h"
#include "host/core/ALSettings.h"
#include "host/core/StoreLinks.h"
#include "host/core/WrapperSlots.h"
#include "host/promotion/QuickLaunchManager.h"
#include "host/promotion/overlays/OverlayManager.h"
#include "host/services/QFGameDataAPI.h"
#include "host/services/RetentionManager.h"
#include "protocol/Messages.h"
#include "runtime/base/Text.h"

#include <cctype>

namespace host {

void GameWrapper::reportGameState(const std::string& gameState)
{
    IInterstitialAdManager* interstitials = wrapper().interstitialAdManager;

    logBoth("Game state is:" + gameState);
    if (gameState == protocol::GAMESTATE_MAIN_MENU && GameConfig::get("showAdOnMainMenu") == "true")
        showAdvertisement("main_menu_auto_ad");
    if (gameState == protocol::GAMESTATE_GAME_END && interstitials)
        interstitials->gameEnd();
    if (gameState == protocol::GAMESTATE_LEVEL_END)
        grantAchievement("level_end");

    if (RewardAdManagerPallix* connector = RewardAdManagerPallix::inSlot())
        connector->reportGameState(gameState);
    RetentionManager::receiveGameState(gameState);
    if (interstitials)
        interstitials->receiveGameState(gameState);
    OverlayManager::checkOverlaysWithGameLocation(gameState);
    textDebug("Checking Quicklaunch Manager");
    QuickLaunchManager::checkOverlaysWithGameLocation(gameState);

    if (gameServicesAPI) {
        textDebug("Passing the game state to GameServices of:" + gameServicesAPI->getName());
        gameServicesAPI->receiveGameState(gameState);
    }
    textDebug("End of receive game state.");
}

void GameWrapper::showAdvertisement(const std::string& location)
{
    if (answerForTesting("Full screen ad called with location:\n" + location +
                         "\n\nThe actual ad system used will change over time. We monitor and adjust to run the best "
                         "performing networks."))
        return;
    textDebug("show advertisement:" + location);
    log("Calling show advertisment with location: " + location);
    if (IInterstitialAdManager* interstitials = wrapper().interstitialAdManager)
        interstitials->showAd(location);
}

void GameWrapper::displayScoreboard(const std::string& scoreboardId)
{
    logBoth("DisplayScoreboard: " + scoreboardId);
    if (answerForTesting("Display Leaderboard with id:\n" + scoreboardId +
                         "\n\nThe actual leaderboard system used will vary by environment."))
        return;
    if (gameServicesAPI)
        gameServicesAPI->displayScoreboard(scoreboardId);
}

void GameWrapper::submitScore(const std::string& scoreboardId, double score, const std::string& extra)
{
    logBoth("Submit score:" + rt::formatNumber(score) + " to:" + scoreboardId);
    if (answerForTesting("Submitting score of:" + rt::formatNumber(score) + "\n with leaderboard id:" + scoreboardId +
                         "\n\n If you want to display a leaderboard you must call displayScoreboard"))
        return;
    if (gameServicesAPI)
        gameServicesAPI->submitScore(scoreboardId, score, extra);
}

void GameWrapper::grantAchievement(std::string achievementId)
{
    std::erase_if(achievementId, [](unsigned char c) { return std::isspace(c); });
    logBoth("achievement granted:" + achievementId);
    if (answerForTesting("Achievement granted with id:\n" + achievementId +
                         "\n\nThe actual achievement system used will vary by environment."))
        return;
    if (gameServicesAPI)
        gameServicesAPI->grantAchievement(achievementId);
}

bool GameWrapper::answerForTesting(const std::string& description)
{
    if (context_->platform != PlatformType::DESKTOP)
        return false;
    GameConfig::set("testingMessage", description);
    OverlayManager::checkOverlaysWithGameLocation("message");
    return true;
}

void GameWrapper::onOpenAppPurchasePage(const std::string& packageName)
{
    logBoth("open app purchase with:" + packageName);
    if (!context_->useMoreGames) {
        appController_.showMoreGames();
        return;
    }
    if (const AppPurchasePageLinks* link = context_->findDirectLink(packageName)) {
        QFGameDataAPI::logStat(QFGameDataAPI::STAT_OPEN_APP_PURCHASE_PAGE, packageName);
        textDebug("uri:" + link->url);
        urlHandler_.handleURL(SimpleURL::parseString(link->url));
        return;
    }
    logBoth("Unable to determine link URL when trying to open app purchase page for: " + packageName);
    if (context_->defaultDirectLink == AppContext::NO_LINK)
        return;
    // An application id, which begins with "com.", lacks the prefix of its package.
    const std::string link = context_->defaultDirectLink + (packageName.starts_with('c') ? "air." : "") + packageName;
    textDebug("Trying the default:" + link);
    urlHandler_.handleURL(SimpleURL::parseString(link + referrerQuery(ALSettings::applicationId())));
}

} // namespace host

/*
 * Relays leaderboard and achievement requests to the Google Play games SDK, translating the game's
 * ids on the way. `initialize` creates the SDK, attaches the event handlers and asks for a
 * sign-in, whose result the handlers record in `supported_`. Leaderboard requests check first for
 * a signed-in player, while achievement requests look at `supported_` alone. Score results go back
 * to the game as messages.
 */
#include "host/services/gameservices/GooglePlayGameService.h"

#include "host/bridges/Bridge.h"
#include "host/core/ALSettings.h"
#include "host/core/WrapperSlots.h"
#include "host/services/gameservices/GameServicesManager.h"
#include "protocol/Messages.h"
#include "runtime/base/Text.h"

namespace host {

namespace {

constexpr Bridge BRIDGE{"sdk.googlePlayGames"};

/// The service's id for one of the game's, logged after `label`.
std::optional<std::string> mapId(const std::string& label, const std::string& gameId)
{
    // An id with no pairing gives an empty optional, which the callers pass on to the bridge as it
    // is.
    std::optional<std::string> serviceId = ALSettings::getSubSetting("goo", gameId);
    textDebug(label + gameId + " which maps to:" + rt::orNull(serviceId) + " on google.");
    return serviceId;
}

} // namespace

GooglePlayGameService::GooglePlayGameService()
{
    textDebug("Creating GooglePlay Game Service");
    initialize();
    GameServicesManager::addProvider(*this);
}

void GooglePlayGameService::initialize()
{
    // The flag is set before any work, so an attempt that finds no support is not repeated when
    // the main menu calls this again.
    if (std::exchange(initialized_, true))
        return;
    if (!BRIDGE.confirms("isSupported")) {
        textDebug("GooglePlay Service Not Supported");
        return;
    }
    textDebug("Initializing Google Game Service");
    BRIDGE.call("create");
    textDebug("Done");
    // Reached only once `create` has returned. `started_` then stays true, whereas `supported_`
    // follows the sign-in events.
    started_ = supported_ = true;
    // The handlers go in before `signIn`, or an early result could be missed.
    listen();
    BRIDGE.call("signIn");
}

void GooglePlayGameService::displayScoreboard(const std::string& scoreboardId)
{
    textDebug("Showing Leaderboard:" + scoreboardId);
    // This test must come before `checkSupport`. A failed sign-in clears `supported_`, so testing
    // that first would refuse the request and never try another sign-in; this way the next request
    // starts one, and its success sets `supported_` again.
    if (needsSignIn())
        BRIDGE.call("signIn");
    else if (checkSupport("DisplayScoreboard"))
        BRIDGE.call("showLeaderboard", {mapId("Showing leaderboardId of:", scoreboardId)});
}

void GooglePlayGameService::submitScore(const std::string& scoreboardId, double score, const std::string&)
{
    // Mapped ahead of the branches, so the score and both ids are logged even when nothing is
    // submitted.
    const auto serviceId = mapId("Score of:" + rt::formatNumber(score) + " leaderboardId of:", scoreboardId);
    if (needsSignIn()) {
        textDebug("Submit Score, but GooglePlay service not signed in");
        BRIDGE.call("signIn");
    } else if (checkSupport("Submit Score")) {
        BRIDGE.call("submitScore", {serviceId, score});
        textDebug("GooglePlayGameServices:  Score submitted");
    }
}

void GooglePlayGameService::displayAchievements()
{
    // Starts no sign-in of its own: after a failed one, the request is logged and dropped.
    if (checkSupport("DisplayAchievements"))
        BRIDGE.call("showAchievements");
}

void GooglePlayGameService::grantAchievement(const std::string& achievementId)
{
    if (checkSupport("Grant Achievement"))
        BRIDGE.call("unlockAchievement", {mapId("AchievementId of:", achievementId)});
}

void GooglePlayGameService::receiveGameState(const std::string& gameState)
{
    if (gameState == protocol::GAMESTATE_MAIN_MENU)
        initialize();
}

void GooglePlayGameService::listen()
{
    rt::Extension& sdk = BRIDGE.require();
    // The two sign-in handlers capture `this`, so the service must stay at the same address while
    // they are attached.
    results_ += sdk.onStatus("signInSucceeded", [this] {
        textDebug("player signed in – ready to use google games services!");
        supported_ = true;
    });
    results_ += sdk.onStatus("signInFailed", [this] {
        textDebug("something went wrong signing into GooglePlay Services.");
        supported_ = false;
    });
    results_ += sdk.onStatus("submitScoreSucceeded", [] {
        textDebug("GooglePlayGameServices::onScoreSuccess");
        notifyGame(protocol::CMD_SCORE_SUBMIT_SUCCESS);
    });
    results_ += sdk.onStatus("submitScoreFailed", [] {
        textDebug("GooglePlayGameServices::onScoreFailed");
        notifyGame(protocol::CMD_SCORE_SUBMIT_FAILED);
    });
}

bool GooglePlayGameService::needsSignIn() const
{
    // When the SDK never started, this is false without asking the bridge, and callers go on to
    // `checkSupport`, which logs the refusal.
    return started_ && !BRIDGE.confirms("isSignedIn");
}

bool GooglePlayGameService::checkSupport(const std::string& request) const
{
    if (!supported_)
        textDebug(request + ", but GooglePlay service is not supported");
    return supported_;
}

} // namespace host

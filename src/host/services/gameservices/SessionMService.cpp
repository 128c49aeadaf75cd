/*
 * Logs achievements with the SessionM SDK and presents its rewards. On a supported device the
 * constructor makes the store button, starts the session, attaches the event handlers and
 * registers with `GameServicesManager`; elsewhere it stops before all of this. Granting an
 * achievement and reaching the main menu both look for an unclaimed reward to present.
 * `onUserAction` counts the rewards closed unclaimed, and that count decides whether rewards
 * interrupt play and whether ads may be skipped.
 */
#include "host/services/gameservices/SessionMService.h"

#include "host/bridges/Bridge.h"
#include "host/core/ALSettings.h"
#include "host/core/FailureGuard.h"
#include "host/core/WrapperSlots.h"
#include "host/services/gameservices/GameServicesManager.h"
#include "protocol/Messages.h"

namespace host {

namespace {

constexpr Bridge BRIDGE{"sdk.sessionM"};

/// The SDK's events that are only logged. Each "{field}" stands for that field of the event.
constexpr std::pair<const char*, const char*> LOGGED_EVENTS[] = {
    {"sessionStateChanged", "SessionM: Session state updated: {state}"},
    {"userUpdated", "SessionM: User updated: {pointBalance} mPOINTS, {unclaimedCount} unclaimed achievement(s)"},
    {"unclaimedAchievement", "SessionM: Unclaimed achievement: {name}"},
    {"activityPresented", "SessionM: Activity presented"},
    {"activityDismissed", "SessionM: Activity dismissed"},
    {"activityUnavailable", "SessionM: Activity unavailable"},
};

// Each pass copies the text before a brace, adds the named field's value and drops both from the
// front of `pattern`. With "Achievement: {name}" and the name "Winner", one pass gives
// "Achievement: Winner". Each "{" needs a "}" after it, and no stray "}" may come earlier, because
// both are searched for from the start of what remains.
std::string withFields(std::string_view pattern, const rt::Value& fields)
{
    std::string line;
    for (std::size_t open; (open = pattern.find('{')) != pattern.npos;) {
        const std::size_t close = pattern.find('}');
        line.append(pattern.substr(0, open)).append(fields[pattern.substr(open + 1, close - open - 1)].toString());
        pattern.remove_prefix(close + 1);
    }
    return line.append(pattern);
}

/// Null when there is none.
rt::Value unclaimedAchievement()
{
    return BRIDGE.call("getUnclaimedAchievement");
}

void presentActivity(const char* type)
{
    BRIDGE.call("presentActivity", {type});
}

} // namespace

SessionMService::SessionMService()
{
    textDebug("SessionM: Checking for support.");
    if (!BRIDGE.confirms("isSupported")) {
        textDebug("SessionM:  is not supported on this platform!");
        return;
    }
    button_.emplace("storeButton", [this] { onStoreTap(); });
    BRIDGE.call("startSession", {ALSettings::getSetting("sem")});
    textDebug("SessionM: Supported, using version: " + BRIDGE.call("getVersion").toString());
    listen();
    GameServicesManager::addProvider(*this);
}

void SessionMService::grantAchievement(const std::string& achievementId)
{
    // This id never reaches the SDK, and no reward is looked for after it.
    if (achievementId == "levelCompleted")
        return;
    textDebug("SessionM logging action:" + achievementId);
    BRIDGE.call("logAction", {achievementId});

    const rt::Value reward = unclaimedAchievement();
    if (reward.isNull()) {
        textDebug("SessionM: No unclaimed achievements.");
        return;
    }
    textDebug(withFields("SessionM: Found unclaimed achievement. Action:{action} isCustom:{isCustom} message:{message}",
                         reward));
    // True from the third closed reward on. The action is already logged by now, so only the
    // presentation is held back.
    if (playerIgnoresRewards()) {
        textDebug("SessionM: The user isn't claiming rewards so we will stop showing during game play.");
        return;
    }
    textDebug("SessionM: Presenting rewards to player.");
    presentActivity("ACHIEVEMENT");
}

void SessionMService::receiveGameState(const std::string& gameState)
{
    textDebug("SessionM: received game state: " + gameState);
    // Needs no check for an empty button: the service registers only after making one, so the
    // manager cannot reach this without it.
    button_->followGameState(gameState);
    if (gameState == protocol::GAMESTATE_MAIN_MENU)
        onMainMenu();
}

bool SessionMService::disableAds()
{
    // The count is tested first, which spares the SDK query once the player has lost interest.
    // With two rewards closed and a badge to show, the answer is true; a third closing makes it
    // false until the count is reset.
    if (playerIgnoresRewards() || !BRIDGE.confirms("shouldShowBadge"))
        return false;
    textDebug("SessionM: is telling game to skip the ad");
    return true;
}

void SessionMService::listen()
{
    rt::Extension& sdk = BRIDGE.require();
    // `line = line` gives the handler its own copy of the pointer, which stays valid because it
    // refers to a string literal.
    for (const auto& [code, line] : LOGGED_EVENTS)
        events_ += sdk.onStatus(code, [line = line](const rt::StatusEvent& e) { textDebug(withFields(line, e.data)); });
    events_ += sdk.onStatus("userAction", [this](const rt::StatusEvent& event) { onUserAction(event.data); });
}

// Other action types leave the count alone. Dismissed, dismissed, engaged, dismissed takes it
// through 1, 2, 0 and 1.
void SessionMService::onUserAction(const rt::Value& action)
{
    textDebug("SessionM: User action: " + action["description"].toString());
    if (action["type"] == "ACHIEVEMENT_DISMISSED") {
        textDebug("SessionM: User closed achievement without claiming it.");
        textDebug("SessionM: Skipped rewards:" + std::to_string(++rewardsClosed_));
    } else if (action["type"] == "ACHIEVEMENT_ENGAGED") {
        textDebug("SessionM: User claimed achievement.  Ressetting close count.");
        rewardsClosed_ = 0;
    }
}

void SessionMService::onStoreTap()
{
    button_->setCount("0");
    // A visit to the store counts as renewed interest. The reset comes before the portal is
    // opened, so it holds even if that fails.
    rewardsClosed_ = 0;
    guarded("SessionM: the portal cannot be opened", [] { presentActivity("PORTAL"); });
}

// Refreshes the badge, then presents a waiting reward or asks for an ad, never both. The closed
// count is not consulted, so a player who ignores rewards during play is still shown them here.
void SessionMService::onMainMenu()
{
    const std::string count = BRIDGE.call("getUnclaimedCount").toString();
    button_->setCount(count);
    // The choice rests on whether a reward is found, not on `count`, which serves the badge and
    // the log.
    const bool rewardWaits = !unclaimedAchievement().isNull();
    textDebug("SessionM: user has unclaimed achievements:" + count);
    if (rewardWaits) {
        textDebug("SessionM: Found " + count + " unclaimed achievements.");
        presentActivity("ACHIEVEMENT");
        return;
    }
    textDebug("SessionM: No unclaimed achievements. Showing an ad instead.");
    // Without an interstitial manager, the menu appears with neither reward nor ad.
    if (IInterstitialAdManager* interstitials = wrapper().interstitialAdManager)
        interstitials->showAd(protocol::GAMESTATE_MAIN_MENU, true);
}

} // namespace host

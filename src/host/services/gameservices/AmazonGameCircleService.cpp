/*
 * Forwards leaderboard and achievement requests to the GameCircle SDK over a bridge. Construction
 * works out the wanted features, starts the SDK with them, subscribes to its two readiness events
 * and then joins `GameServicesManager`, from which requests arrive. The readiness events feed the
 * log alone.
 */
#include "host/services/gameservices/AmazonGameCircleService.h"

#include "host/bridges/Bridge.h"
#include "host/core/ALSettings.h"
#include "host/core/WrapperSlots.h"
#include "host/services/gameservices/GameServicesManager.h"
#include "runtime/base/Text.h"

namespace host {

namespace {

constexpr Bridge BRIDGE{"sdk.gameCircle"};
constexpr int COMPLETE_PER_CENT = 100;

// Looks for `feature` inside the lower-cased setting, so it must be passed in lower case.
// "Achievements,Whispersync" turns on those two and leaves leaderboards off; a missing setting
// turns on none.
bool isWanted(std::string_view feature)
{
    return rt::toLower(ALSettings::getSetting("agc").value_or("")).find(feature) != std::string::npos;
}

// The handler keeps the pointer `line`, not a copy of the text, so callers must pass something
// that outlives the subscription, such as a string literal.
rt::Subscription logReadiness(const char* code, const char* line)
{
    return BRIDGE.require().onStatus(code, [line](const rt::StatusEvent& event) {
        textDebug(line);
        textDebug(event.data["displayText"].toString());
    });
}

} // namespace

AmazonGameCircleService::AmazonGameCircleService()
    : hasAchievements_(isWanted("achievements")), hasLeaderboards_(isWanted("leaderboards")),
      hasWhispersync_(isWanted("whispersync"))
{
    initialize();
    GameServicesManager::addProvider(*this);
}

void AmazonGameCircleService::initialize()
{
    std::vector<std::string> features;
    if (hasAchievements_)
        features.emplace_back("Achievements");
    if (hasLeaderboards_)
        features.emplace_back("Leaderboards");
    if (hasWhispersync_)
        features.emplace_back("Whispersync");
    textDebug("Creating game circle with features:" + rt::join(features, ","));
    BRIDGE.call("initialize", {rt::Value(rt::Value::List(features.begin(), features.end()))});
    onReady_ = logReadiness("serviceReady", "Gamecircle is ready to be used.");
    onNotReady_ = logReadiness("serviceNotReady", "Gamecircle NOT READY");
}

void AmazonGameCircleService::displayScoreboard(const std::string& scoreboardId)
{
    textDebug("Showing Leaderboard:" + scoreboardId);
    // The id goes to the log only; this call carries none.
    BRIDGE.call("showLeaderboards");
}

void AmazonGameCircleService::submitScore(const std::string& scoreboardId, double score, const std::string&)
{
    BRIDGE.call("submitScore", {scoreboardId, score});
}

void AmazonGameCircleService::displayAchievements()
{
    BRIDGE.call("showAchievements");
}

void AmazonGameCircleService::grantAchievement(const std::string& achievementId)
{
    // Progress is sent as a percentage, so a grant reports the whole 100 at once.
    BRIDGE.call("updateAchievement", {achievementId, COMPLETE_PER_CENT});
}

} // namespace host

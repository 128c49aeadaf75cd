#pragma once

#include "host/services/gameservices/GameServicesProvider.h"
#include "runtime/events/Subscription.h"

namespace host {

/// The leaderboards and achievements of Amazon GameCircle, under the game's own ids. Setting `agc` names the features
/// to start it with. Requests go to the SDK whether or not it has said that it is ready.
class AmazonGameCircleService final : public GameServicesProvider
{
public:
    /// Throws when the SDK is missing or fails to start.
    AmazonGameCircleService();

    void initialize() override;
    std::string getName() const override { return "amazongamecircle"; }
    void displayScoreboard(const std::string& scoreboardId) override;
    void submitScore(const std::string& scoreboardId, double score, const std::string& extra = {}) override;
    void displayAchievements() override;
    void grantAchievement(const std::string& achievementId) override;

private:
    bool hasAchievements_;
    bool hasLeaderboards_;
    bool hasWhispersync_;
    rt::Subscription onReady_;
    rt::Subscription onNotReady_;
};

} // namespace host

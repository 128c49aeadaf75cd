#pragma once

#include <string>

namespace host {

/// Leaderboards, achievements and rewards, whoever provides them.
class IGameServicesAPI
{
public:
    virtual ~IGameServicesAPI() = default;

    virtual void initialize() = 0;
    virtual std::string getName() const = 0;
    virtual void openOverlay() = 0;
    virtual void displayScoreboard(const std::string& scoreboardId) = 0;
    virtual void hideScoreboard() = 0;
    virtual void submitScore(const std::string& scoreboardId, double score, const std::string& extra = {}) = 0;
    virtual void displayAchievements() = 0;
    virtual void grantAchievement(const std::string& achievementId) = 0;
    virtual bool hasAchievement(const std::string& achievementId) = 0;
    virtual void receiveGameState(const std::string& gameState) = 0;
    /// True asks the interstitial manager to skip a request that is not forced.
    virtual bool disableAds() = 0;
};

} // namespace host

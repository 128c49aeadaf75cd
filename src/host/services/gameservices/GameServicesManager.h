#pragma once

#include "host/core/IGameServicesAPI.h"
#include "runtime/base/Singleton.h"

#include <vector>

namespace host {

/// All the build's game services as one: each request goes to every provider, in the order of their registration.
/// Nothing is caught, so a provider's failure ends the round and reaches the caller.
class GameServicesManager final : public IGameServicesAPI, public rt::Singleton<GameServicesManager>
{
public:
    /// Makes the manager if start-up has not yet.
    static GameServicesManager& getInstance();
    /// The last step of a provider's construction, so that one that fails to start is never asked.
    static void addProvider(IGameServicesAPI& provider);

    void initialize() override {}
    std::string getName() const override { return "Game Service Manager"; }
    void openOverlay() override;
    void displayScoreboard(const std::string& scoreboardId) override;
    void hideScoreboard() override;
    void submitScore(const std::string& scoreboardId, double score, const std::string& extra = {}) override;
    void displayAchievements() override;
    void grantAchievement(const std::string& achievementId) override;
    bool hasAchievement(const std::string& achievementId) override;
    void receiveGameState(const std::string& gameState) override;
    bool disableAds() override;

private:
    template <class... Params, class... Args>
    void tellAll(void (IGameServicesAPI::*operation)(Params...), const Args&... args);
    /// Asks every provider, even after one has said yes.
    template <class... Params, class... Args>
    bool askAll(bool (IGameServicesAPI::*question)(Params...), const Args&... args);

    std::vector<IGameServicesAPI*> activeServices_;
};

} // namespace host

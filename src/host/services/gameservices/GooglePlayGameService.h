#pragma once

#include "host/services/gameservices/GameServicesProvider.h"
#include "runtime/events/Subscription.h"

namespace host {

/// The leaderboards and achievements of Google Play games. Setting `goo` pairs the game's ids with the service's.
/// What is asked of a leaderboard while the player is signed out starts a sign-in, and is then dropped.
class GooglePlayGameService final : public GameServicesProvider
{
public:
    /// Throws when the SDK fails to start.
    GooglePlayGameService();

    /// Acts only the first time.
    void initialize() override;
    std::string getName() const override { return "GooglePlayGameServices"; }
    void displayScoreboard(const std::string& scoreboardId) override;
    void submitScore(const std::string& scoreboardId, double score, const std::string& extra = {}) override;
    void displayAchievements() override;
    void grantAchievement(const std::string& achievementId) override;
    void receiveGameState(const std::string& gameState) override;

private:
    void listen();
    bool needsSignIn() const;
    /// Gives `supported_`, and logs in the name of `request` when that is false.
    bool checkSupport(const std::string& request) const;

    bool initialized_ = false;
    /// The device has the service, and its SDK is running.
    bool started_ = false;
    /// It is running, and the latest sign-in has not failed.
    bool supported_ = false;
    rt::Subscriptions results_;
};

} // namespace host

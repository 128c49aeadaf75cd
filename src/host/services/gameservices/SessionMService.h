#pragma once

#include "host/services/gameservices/GameServicesProvider.h"
#include "host/services/gameservices/StoreButton.h"
#include "runtime/data/Value.h"

#include <optional>

namespace host {

/// Logs the player's achievements with SessionM and presents its rewards, in place of adverts for as long as the player
/// takes an interest in them. Setting `sem` is the application id.
class SessionMService final : public GameServicesProvider
{
public:
    /// Stays unregistered on a device without the SDK. Throws when the session fails to start.
    SessionMService();

    std::string getName() const override { return "sessionM"; }
    void grantAchievement(const std::string& achievementId) override;
    void receiveGameState(const std::string& gameState) override;
    bool disableAds() override;

private:
    void listen();
    void onUserAction(const rt::Value& action);
    void onStoreTap();
    void onMainMenu();
    bool playerIgnoresRewards() const { return rewardsClosed_ > 2; }

    /// Rewards closed unclaimed since the last claim or visit to the store.
    int rewardsClosed_ = 0;
    /// There on a device with the SDK.
    std::optional<StoreButton> button_;
    rt::Subscriptions events_;
};

} // namespace host

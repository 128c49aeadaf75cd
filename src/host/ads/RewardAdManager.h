#pragma once

#include "host/ads/RewardScenes.h"
#include "host/core/IRewardAdManager.h"
#include "runtime/net/Http.h"

namespace host {

/// The host's own mediation of rewarded videos. A check chooses the first network of the priority list that is ready, a
/// request gets the player's consent, and the adapter's outcome becomes a notice to the game and a result scene.
class RewardAdManager final : public IRewardAdManager
{
public:
    /// Loads the scenes, and asks the game-data service for the order of the networks.
    RewardAdManager();

    bool isRewardedVideoAvailable(const std::string& videoType, const std::string& videoTitle,
                                  const std::string& bonusOffer, const std::string& bonusConfirmation) override;
    void requestRewardedVideo() override;
    void supplyRewardUI(ShowFunction showFunction) override { showOptInFunction_ = std::move(showFunction); }
    void customOptIn(bool optIn) override;
    void videoSuccess() override;
    void videoFail() override;
    void includeAdProvider(AdNetworkBase& adProvider) override { adProviders_.push_back(&adProvider); }
    void pause() override;
    void resume() override;

    // Only the connector has filters, zones and a currency.
    bool isRewardedVideoAvailableFiltered(const std::string&, const FilterName&) override { return false; }
    void requestRewardedVideoFiltered(const std::string&, const FilterName&) override {}
    void customOptInFiltered(bool, const FilterName&) override {}
    void listenForCurrencyEvent(CurrencyFunction) override {}
    void showCurrencyOffer() override {}
    void changeMediabrixZone(const std::string&, const std::string&, const std::string&, bool,
                             const std::string&) override
    {
    }

private:
    void onOrder(const rt::Reply& reply);
    AdNetworkBase* getRewardedVideoProvider() const;
    bool isReady(AdNetworkBase& provider) const;
    void showOptIn();
    void userOptIn();
    void userCancel();
    void showRewardVideo();
    void endVideo(const char* notice, void (RewardScenes::*showResult)());

    std::string providerName() const;

    std::vector<AdNetworkBase*> adProviders_;
    std::vector<std::string> rewardedAdPriorityList_;
    /// Chosen by the last check, until it is asked to play.
    AdNetworkBase* rewardedVideoProvider_ = nullptr;
    ShowFunction showOptInFunction_;
    std::string videoType_;
    /// The opt-in stays up while its video plays, and a second click must not be taken for a failure.
    bool claimed_ = false;

    RewardScenes scenes_;
    rt::Subscription orderRequest_;
};

} // namespace host

#pragma once

#include "host/ads/connector/InterstitialAdManagerPallix.h"

#include <array>

namespace host {

/// The rewarded videos of a build with the connector, which chooses the networks and plays the adverts. This configures
/// it from the sub-settings of `vzl`, follows what it has ready, runs a game's own opt-in and passes on the outcomes.
/// It shows no scene.
class RewardAdManagerPallix final : public IRewardAdManager
{
public:
    static constexpr char REWARD_VIDEO_ACHIEVEMENT[] = "achievement";
    static constexpr char REWARD_VIDEO_HELP[] = "help";
    static constexpr char REWARD_VIDEO_STANDARD[] = "standard";

    /// The connector has one listener, so this also hands `interstitials` its events.
    explicit RewardAdManagerPallix(InterstitialAdManagerPallix& interstitials);

    /// The manager in the application's slot if it is the connector's; otherwise null.
    static RewardAdManagerPallix* inSlot() { return dynamic_cast<RewardAdManagerPallix*>(wrapper().rewardAdManager); }

    bool isRewardedVideoAvailable(const std::string& videoType, const std::string& videoTitle,
                                  const std::string& bonusOffer, const std::string& bonusConfirmation) override;
    bool isRewardedVideoAvailableFiltered(const std::string& videoType, const FilterName& filterName) override;
    void requestRewardedVideo() override;
    void requestRewardedVideoFiltered(const std::string& videoType, const FilterName& filterName) override;
    void supplyRewardUI(ShowFunction showFunction) override;
    void listenForCurrencyEvent(CurrencyFunction currencyFunction) override;
    void customOptIn(bool optIn) override;
    void customOptInFiltered(bool optIn, const FilterName& filterName) override;
    void showCurrencyOffer() override;
    /// `zone` is a JSON value.
    void changeMediabrixZone(const std::string& placement, const std::string& rewardTitle,
                             const std::string& rewardText, bool useCustomUI, const std::string& zone) override;

    // The host's own adapters have no part in it.
    void pause() override {}
    void resume() override {}
    void includeAdProvider(AdNetworkBase&) override {}
    void videoSuccess() override {}
    void videoFail() override {}

    void reportGameState(const std::string& state);
    void registerForNotifications() { connector_.enablePushNotifications(); }

private:
    /// Each has a ready flag, and sub-settings of its own.
    enum Placement { SUCCESS, HELPER, FIRST_NEUTRAL, SECOND_NEUTRAL, PLACEMENT_COUNT };
    struct Kind;

    static const std::array<Kind, 3> KINDS;
    /// Null for a type that the connector does not have.
    static const Kind* findKind(std::string_view videoType);

    void configure();
    void listenTo(const Kind& kind);
    void setReady(const Kind& kind, const PallixEvent& event, bool ready);
    void onCurrency(const PallixEvent& event) const;

    bool isReady(const FilterName& filterName) const;
    void request(const Kind& kind, const FilterName& filterName, const FilterName& optInFilter);
    void show(const Kind& kind, const FilterName& filterName);
    void trackAnswer(const std::string& step, const std::string& detail = {}) const;

    Pallix& connector_ = Pallix::getInstance();
    std::shared_ptr<rt::EventDispatcher> events_ = std::make_shared<rt::EventDispatcher>();
    rt::Subscriptions listeners_;
    std::array<bool, PLACEMENT_COUNT> ready_{};
    ShowFunction showOptInFunction_;
    CurrencyFunction currencyFunction_;

    // The advert that was last asked about.
    std::string videoType_;
    std::string videoTitle_;
    std::string provider_;
    bool rewardGranted_ = false;
};

} // namespace host

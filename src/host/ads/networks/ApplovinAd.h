#pragma once

#include "host/ads/networks/SdkAdapter.h"

namespace host {

/// Interstitials, which are loaded when they are asked for, and rewarded videos, of which one is kept loaded.
class ApplovinAd final : public SdkAdapter
{
public:
    ApplovinAd();

    void showAd(const std::string& location) override;
    void showRewardedVideo() override;
    bool isRewardedVideoAvailable(const std::string&, const std::string&, const std::string&,
                                  const std::string&) override;

private:
    void onLoad(const rt::Value& notice);
    void onReward(const rt::Value& notice);

    bool rewardVideoAvailable_ = false;
    /// An interstitial has been asked for, and the SDK has not answered yet.
    bool adRequested_ = false;
};

} // namespace host

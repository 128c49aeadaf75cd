#pragma once

#include "host/ads/networks/SdkAdapter.h"

namespace host {

/// Videos, both as interstitials and for a reward. The SDK ends either with the same notice.
class VungleAd final : public SdkAdapter
{
public:
    VungleAd();

    void showAd(const std::string& location) override;
    void showRewardedVideo() override;
    bool isRewardedVideoAvailable(const std::string&, const std::string&, const std::string&,
                                  const std::string&) override;

private:
    bool hasAd() const { return ask("isAdAvailable"); }
    void onViewed(const rt::Value& notice);

    bool showingRewardedVideo_ = false;
};

} // namespace host

#pragma once

#include "host/ads/AdNetworkBase.h"
#include "host/promotion/overlays/OverlayManager.h"

namespace host {

/// For a game's developer: a network that always has a video. In its place a promotion overlay shows, whose buttons
/// end it either way.
class TestRewardVideoAd final : public AdNetworkBase
{
public:
    static constexpr char NAME[] = "testRewardVideoAd";

    TestRewardVideoAd() : AdNetworkBase(NAME) { registerFor(Serves::RewardedVideos); }

    bool isRewardedVideoAvailable(const std::string&, const std::string&, const std::string&,
                                  const std::string&) override
    {
        return true;
    }

    void showRewardedVideo() override { OverlayManager::checkOverlaysWithGameLocation("rewardedVideoTesting"); }
};

} // namespace host

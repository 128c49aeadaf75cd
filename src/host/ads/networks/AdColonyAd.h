/*
 * Plays rewarded videos from one AdColony zone and turns the SDK's reward notices into success or
 * failure. Availability is not stored but asked of the SDK each time.
 */
#pragma once

#include "host/ads/networks/SdkAdapter.h"
#include "runtime/base/Text.h"

namespace host {

/// Rewarded videos from one zone.
class AdColonyAd final : public SdkAdapter
{
public:
    AdColonyAd() : SdkAdapter("adcolony", {"sdk.adcolony"})
    {
        textDebug("Creating AdColony Manager");
        // Without support the SDK is neither listened to nor configured, yet the adapter still
        // registers.
        if (call("isSupported").isTrue()) {
            onEveryNotice(onStatus);
            call("configure", {"1.0", ALSettings::getSubSetting("adc", "appID"), rewardZone_});
        }
        registerFor(Serves::RewardedVideos);
    }

    bool isRewardedVideoAvailable(const std::string&, const std::string&, const std::string&,
                                  const std::string&) override
    {
        return hasVideo();
    }

    void showRewardedVideo() override
    {
        // Asked again, since the video may have gone after the game's own query.
        if (hasVideo()) {
            playOrFail("showRewardedVideo", {false, rewardZone_});
        } else {
            textDebug("AdColony reward video not available");
            videoFail();
        }
    }

private:
    bool hasVideo() const { return ask("isRewardedVideoAvailable", {rewardZone_}); }

    /// A reward's code is "V4VCReward|GRANTED|...".
    static void onStatus(const rt::StatusEvent& notice)
    {
        textDebug("AdColony: " + notice.code);
        if (notice.code.find("V4VCReward") == std::string::npos)
            return;
        // "V4VCReward|true|5" is a success. Any other second field, or none at all, is a failure;
        // the size check keeps the index in range.
        if (const auto fields = rt::split(notice.code, "|"); fields.size() > 1 && fields[1] == "true")
            videoSuccess();
        else
            videoFail();
    }

    // Initialised before the constructor's body runs, which passes it to "configure".
    std::optional<std::string> rewardZone_ = ALSettings::getSubSetting("adc", "rewardZone");
};

} // namespace host

/*
 * Plays rewarded videos from the Supersonic SDK. The constructor initializes the SDK and asks for
 * the player's id; when that has come, start adds the listeners, sets up rewarded video and
 * registers. Notices then keep rewardReady_ up to date, and completed_ carries the credit for a
 * video over to its closing.
 */
#pragma once

#include "host/ads/AdStats.h"
#include "host/ads/networks/OfferAdapter.h"
#include "runtime/base/Text.h"

namespace host {

/// It is ready from the moment its SDK has offers until the SDK says that they have run out.
class SupersonicAd final : public OfferAdapter
{
public:
    SupersonicAd() : OfferAdapter("supersonic", {"sdk.supersonic"}, "Supersonic")
    {
        call("initialize");
        awaitUserId();
    }

    bool isRewardedVideoAvailable(const std::string&, const std::string&, const std::string&,
                                  const std::string&) override
    {
        return rewardReady_;
    }

    void showRewardedVideo() override
    {
        // A call that goes through only begins the video; its result comes with the later notices.
        if (beginShowing("showAttemptFail-" + networkName))
            playOrFail("showRewardedVideo");
    }

private:
    void start(const std::string& userId) override
    {
        // The listeners are added before initRewardedVideo, so that its outcome is heard however
        // soon it comes.
        onNotice("initSucceeded", [this](const rt::StatusEvent& notice) {
            // A count that is missing or not a number is taken as 0, which means no offers.
            const double adUnits = notice.data["adUnits"].number().value_or(0);
            setOffersAvailable(adUnits > 0);
            if (adUnits > 0)
                textDebug("offerCount-" + rt::formatNumber(adUnits));
        });
        onNotice("initFailed", [this](const rt::StatusEvent& notice) {
            onError();
            logAndTrack("errorDetails-" + notice.level);
        });
        onNotice("noMoreOffers", [this] { setOffersAvailable(false); });
        onNotice("adCredited", [this](const rt::StatusEvent& notice) { onCredited(notice.level); });
        onNotice("videoClosed", [this] { onClosed(); });

        call("initRewardedVideo", {ALSettings::getSubSetting("ssa", "applicationKey"), userId});
        // This is reached only if the call above did not throw.
        registerFor(Serves::RewardedVideos);
    }

    void onCredited(const std::string& message)
    {
        track("rewardComplete-");
        textDebug("rewardComplete-" + networkName + " (" + message + ")");
        videoSuccess();
        completed_ = true;
    }

    void onClosed()
    {
        // Credited and then closed: the flag is true, is cleared for the next video, and nothing
        // more is reported. Closed without a credit: the flag is false, and the video counts as
        // failed.
        if (std::exchange(completed_, false))
            return;
        trackAndLog("rewardFail-");
        videoFail();
    }

    /// The video has been credited, so its closing is no failure.
    bool completed_ = false;
};

} // namespace host

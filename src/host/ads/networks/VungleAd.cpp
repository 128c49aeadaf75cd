/*
 * Plays one SDK's videos as interstitials and as rewarded videos. Both ways of showing set
 * showingRewardedVideo_ before they call the SDK, because its end notice does not say which kind
 * has ended. onViewed reads and clears that flag, ignores the end of an interstitial, and answers
 * a rewarded video by the share that was watched.
 */
#include "host/ads/networks/VungleAd.h"

#include "runtime/base/Text.h"

namespace host {

namespace {

/// More than this share of a video must have been watched.
constexpr double SHARE_TO_WATCH = 0.9;

} // namespace

VungleAd::VungleAd() : SdkAdapter("vungle", {"sdk.vungle"})
{
    if (call("isSupported").isTrue()) {
        const auto appId = ALSettings::getSetting("vun");
        textDebug("Vungle Initialized:" + rt::orNull(appId));
        call("create", Arguments(1, rt::Value::List{appId}));
        call("setBackButtonClosesRewardedVideos", {true});
    } else {
        textDebug("Vungle is not supported.");
    }
    logNotices("Vungle: ", {"AD_FINISHED", "AD_STARTED", "AD_VIEWED"});
    onNotice("AD_VIEWED", [this](const rt::StatusEvent& notice) { onViewed(notice.data); });
    registerFor(Serves::Both);
}

void VungleAd::showAd(const std::string& location)
{
    AdNetworkBase::showAd(location);
    // A flag left from an earlier rewarded video would turn the end of this interstitial into a
    // reward answer.
    showingRewardedVideo_ = false;
    if (hasAd()) {
        textDebug("Displaying interstitial ad...");
        showOrBackUp("displayAd");
    } else {
        textDebug("No Ad available from Vungle.  Showing backup.");
        showBackupAd();
    }
}

bool VungleAd::isRewardedVideoAvailable(const std::string&, const std::string&, const std::string&, const std::string&)
{
    return hasAd();
}

void VungleAd::showRewardedVideo()
{
    showingRewardedVideo_ = true;
    if (hasAd()) {
        textDebug("Calling rewarded vungle video");
        if (tryCall("displayIncentivizedAd", {"", true}))
            return;
    } else {
        textDebug("No rewarded videos are available.");
    }
    // A notice that arrives during a failed call has already been answered by onViewed, which
    // clears the flag, so no second answer follows here.
    if (std::exchange(showingRewardedVideo_, false))
        videoFail();
}

void VungleAd::onViewed(const rt::Value& notice)
{
    if (!std::exchange(showingRewardedVideo_, false))
        return;
    const double watched = notice["watched"].number().value_or(0);
    const double length = notice["length"].number().value_or(0);
    // With a length of 30, 27 watched gives exactly 0.9 and fails, while 28 gives 0.93 and
    // succeeds. A missing number counts as 0, and a length of 0 fails before the division.
    if (length > 0 && watched / length > SHARE_TO_WATCH)
        videoSuccess();
    else
        videoFail();
}

} // namespace host

/*
 * Serves interstitials and rewarded videos through the AppLovin SDK. Interstitials are loaded on
 * demand and rewarded videos in advance, and the load notices of both arrive in one handler, which
 * tells them apart by type. Two flags carry the state between calls and notices: an interstitial
 * still awaiting its result, and a rewarded video ready to play.
 */
#include "host/ads/networks/ApplovinAd.h"

#include "host/core/ServiceSettings.h"

namespace host {

namespace {

constexpr int ERROR_NO_FILL = 204;

// Only words the log line; whatever the reason, onReward reports a failure.
std::string describeRefusal(const rt::Value& notice)
{
    const std::string description = notice["description"].toString();
    if (description == "QUOTA_EXCEEDED")
        return "over quota";
    if (description == "REJECTED")
        return "reward rejected by server";
    if (description == "DECLINED_TO_VIEW")
        return "user declined";
    return "with error:" + notice["errorCode"].toString();
}

} // namespace

ApplovinAd::ApplovinAd() : SdkAdapter("applovin", {"sdk.applovin"})
{
    // The handlers are added before the SDK is initialised, so no early notice is missed.
    onNotice("load", [this](const rt::StatusEvent& notice) { onLoad(notice.data); });
    onNotice("reward", [this](const rt::StatusEvent& notice) { onReward(notice.data); });
    call("setSdkKey", {serviceSetting("appLovinSdkKey")});
    call("setVerboseLogging", {true});
    call("initialize");
    call("preloadRewardedVideo");
    registerFor(Serves::Both);
}

void ApplovinAd::showAd(const std::string& location)
{
    AdNetworkBase::showAd(location);
    // Set before the call, as a load notice may arrive during it. Whoever clears the flag first
    // handles the failure: if onLoad has already done so, the exchange below yields false and no
    // second backup is shown.
    adRequested_ = true;
    if (!tryCall("loadAndShowInterstitial") && std::exchange(adRequested_, false))
        showBackupAd();
}

void ApplovinAd::onLoad(const rt::Value& notice)
{
    const bool success = notice["success"].isTrue();
    if (const rt::Value& error = notice["errorCode"]; !success) {
        textDebug(error.number() == ERROR_NO_FILL ? "AppLovin Ad Failed, no fill."
                                                  : "AppLovin Ad Failed, for someting else:" + error.toString());
    }
    // A failed rewarded load does not withdraw a video that is already available. For other types,
    // a failure brings a backup only while a request is open.
    if (notice["adType"].text() == "rewarded")
        rewardVideoAvailable_ = rewardVideoAvailable_ || success;
    else if (std::exchange(adRequested_, false) && !success)
        showBackupAd();
}

bool ApplovinAd::isRewardedVideoAvailable(const std::string&, const std::string&, const std::string&,
                                          const std::string&)
{
    track("isRewardVideoAvailable-");
    return rewardVideoAvailable_;
}

void ApplovinAd::showRewardedVideo()
{
    // The flag is cleared as it is read, so one loaded video is played at most once.
    if (std::exchange(rewardVideoAvailable_, false))
        playOrFail("showRewardedVideo");
    else
        videoFail();
}

void ApplovinAd::onReward(const rt::Value& notice)
{
    if (notice["description"].text() == "ACCEPTED") {
        videoSuccess();
        // The video has been used up, so the next one is loaded now.
        tryCall("preloadRewardedVideo");
    } else {
        textDebug("AppLovin Ad Failed, " + describeRefusal(notice));
        videoFail();
    }
}

} // namespace host

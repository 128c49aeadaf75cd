/*
 * Creates and loads one AppSponsor interstitial at construction, and presents it only if the SDK
 * says it is ready.
 */
#pragma once

#include "host/ads/networks/SdkAdapter.h"

namespace host {

/// It loads once; keeping an advert ready after that is the SDK's matter.
class AppSponsorAd final : public SdkAdapter
{
public:
    AppSponsorAd() : SdkAdapter("appsponsor", {"sdk.appsponsor"})
    {
        constexpr bool REWARDED = false;
        call("createAd", {ALSettings::getSetting("aps"), REWARDED});
        // Set before "load", so that notices from the first load are logged too.
        logNotices("AppSponsor Ad status:", {"cached", "willAppear", "willDisappear", "loadFailed", "rewardFinished"});
        call("load");
        registerFor(Serves::Interstitials);
    }

    void showAd(const std::string& location) override
    {
        // When nothing is ready, a backup is requested at once and "presentAd" is not called.
        if (ask("isReady")) {
            AdNetworkBase::showAd(location);
            showOrBackUp("presentAd");
        } else {
            textDebug("AppSponsor: Its not ready.  Showing a backup.");
            showBackupAd();
        }
    }
};

} // namespace host

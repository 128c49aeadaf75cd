/*
 * Shows interstitials through the Chartboost SDK, with a backup advert when the show call throws
 * or the SDK later reports a failed load.
 */
#pragma once

#include "host/ads/networks/SdkAdapter.h"

namespace host {

class ChartBoostAd final : public SdkAdapter
{
public:
    ChartBoostAd() : SdkAdapter("chartboost", {"sdk.chartboost"})
    {
        call("init", {ALSettings::getSetting("cbi"), ALSettings::getSetting("cbs")});
        // The level of both notices is the advert's location.
        onNotice("didShowInterstitial", [](const rt::StatusEvent& notice) {
            textDebug("Chartboost: on Interstitial showed: " + notice.level);
        });
        // The listener captures nothing, since it needs no state of the adapter.
        onNotice("didFailToLoadInterstitial", [](const rt::StatusEvent& notice) {
            textDebug("Chartboost: on Interstitial failed to load: " + notice.level);
            showBackupAd();
        });
        // Registration comes last, so an init that throws leaves nothing registered.
        registerFor(Serves::Interstitials);
    }

    void showAd(const std::string& location) override
    {
        AdNetworkBase::showAd(location);
        showOrBackUp("showInterstitial", {location});
    }
};

} // namespace host

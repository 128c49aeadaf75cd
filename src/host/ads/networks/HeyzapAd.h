/*
 * Shows interstitials through the Heyzap SDK, with a backup when the show call throws or a
 * "failed" notice comes; "fetch_failed" is only logged.
 */
#pragma once

#include "host/ads/networks/SdkAdapter.h"

namespace host {

class HeyzapAd final : public SdkAdapter
{
public:
    HeyzapAd() : SdkAdapter("heyzap", {"sdk.heyzap"})
    {
        call("start", {ALSettings::getSetting("zap")});
        onNotice("failed", showBackupAd);
        logNotices("Heyzap: ", {"fetch_failed"});
        registerFor(Serves::Interstitials);
    }

    void showAd(const std::string& location) override
    {
        showOrBackUp("showInterstitial");
        AdNetworkBase::showAd(location);
    }
};

} // namespace host

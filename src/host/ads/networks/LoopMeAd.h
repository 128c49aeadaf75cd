#pragma once

#include "host/ads/networks/SdkAdapter.h"

namespace host {

/// The server's weights know it under Appnext's name. It loads once; keeping an advert ready after that is the SDK's
/// matter.
class LoopMeAd final : public SdkAdapter
{
public:
    LoopMeAd() : SdkAdapter("appnext", {"sdk.loopme"})
    {
        call("createInterstitial", {ALSettings::getSetting("loo")});
        call("load");
        logNotices("LoopMe: ",
                   {"loadSuccess", "loadFail", "show", "hide", "leaveApp", "clicked", "exitYes", "exitNo", "expired"});
        registerFor(Serves::Interstitials);
    }

    void showAd(const std::string& location) override
    {
        if (ask("isReady")) {
            showOrBackUp("show");
            AdNetworkBase::showAd(location);
        } else {
            textDebug("LoopMe - ad is not ready.  Showing backup.");
            showBackupAd();
        }
    }
};

} // namespace host

#pragma once

#include "host/ads/networks/SdkAdapter.h"

namespace host {

/// Where its SDK is not supported it does not register, and so is never asked.
class GameHouseAd final : public SdkAdapter
{
public:
    GameHouseAd() : SdkAdapter("gamehouse", {"sdk.gamehouse"})
    {
        if (!call("isSupported").isTrue())
            return;
        call("create", {ALSettings::getSetting("gho")});
        logNotices("GameHouse: ", {"adReceived", "adFailed", "adOpened", "adClosed", "adLeftApplication"});
        call("startRequestingInterstitials");
        registerFor(Serves::Interstitials);
    }

    void showAd(const std::string& location) override
    {
        AdNetworkBase::showAd(location);
        if (tryCall("presentInterstitial", {"interstitial"}) != rt::Value("Presented")) {
            textDebug("Ad failed for:" + networkName);
            showBackupAd();
        }
    }
};

} // namespace host

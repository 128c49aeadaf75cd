/*
 * Requests AdMob interstitials, each loaded when it is asked for, and turns to a backup advert
 * when the SDK reports that none was received.
 */
#pragma once

#include "host/ads/networks/SdkAdapter.h"
#include "host/services/TrackingManager.h"

namespace host {

class AdMobAd final : public SdkAdapter
{
public:
    /// It also gives the device's advertising id, which other networks need.
    static constexpr Bridge SDK{"sdk.admob"};

    // SDK is static, so it can be handed to the base class before this object's own members exist.
    AdMobAd() : SdkAdapter("admob", SDK)
    {
        if (call("isSupported").isTrue())
            call("init", {ALSettings::getSetting("adm")});
        else
            textDebug("admob is not supported.");
        onNotice("FAILED_TO_RECEIVE_AD", [this](const rt::StatusEvent& notice) { onFailed(notice.level); });
        logNotices("AdMob: ", {"RECEIVED_AD", "SCREEN_PRESENTED", "SCREEN_DISMISSED", "LEAVE_APPLICATION"});
        registerFor(Serves::Interstitials);
    }

    void showAd(const std::string& /*location*/) override
    {
        // Loading and showing are one request, so a failed load becomes known only later, through
        // the FAILED_TO_RECEIVE_AD notice.
        constexpr bool SHOW_WHEN_LOADED = true;
        showOrBackUp("loadInterstitial", {ALSettings::getSetting("adm"), SHOW_WHEN_LOADED});
    }

private:
    void onFailed(const std::string& reason) const
    {
        textDebug("ERROR receiving ad, reason: '" + reason + "'");
        track("adFailed-");
        TrackingManager::trackCustomEvent("adFailed-" + networkName + "-" + reason);
        showBackupAd();
    }
};

} // namespace host

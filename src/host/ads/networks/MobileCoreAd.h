/*
 * Shows an offer wall as the interstitial, and a sticker from the game's end until another game
 * state comes. A wall that fails leads to a backup in two ways: at once when the call throws, or
 * later through a status notice.
 */
#pragma once

#include "host/ads/networks/SdkAdapter.h"
#include "host/core/ServiceSettings.h"
#include "protocol/Messages.h"

namespace host {

/// An offer wall, and a sticker advert that stands on the screen at the game's end.
class MobileCoreAd final : public SdkAdapter
{
public:
    MobileCoreAd() : SdkAdapter("mobilecore", {"sdk.mobilecore"})
    {
        constexpr int LOG_LEVEL_DEBUG = 0;
        constexpr int ALL_AD_UNITS = 10;
        call("init", {serviceSetting("mobileCoreDeveloperHash"), LOG_LEVEL_DEBUG, ALL_AD_UNITS});
        onEveryNotice(onStatus);
        // An init that throws ends the constructor before this, so the network is then not
        // registered.
        registerFor(Serves::Interstitials);
    }

    void showAd(const std::string& location) override
    {
        AdNetworkBase::showAd(location);
        showOrBackUp("showOfferWall");
    }

    void receiveGameState(const std::string& gameState) override
    {
        if (gameState == protocol::GAMESTATE_GAME_END) {
            textDebug("Showing stickee");
            tryCall("showStickee");
            return;
        }
        textDebug("Checking for visible stickeze");
        // A question that fails counts as "not showing", so nothing is hidden then.
        if (ask("isStickeeShowing")) {
            textDebug("Hiding the Stickeez");
            tryCall("hideStickee");
        }
    }

private:
    static void onStatus(const rt::StatusEvent& notice)
    {
        textDebug("Mobilecore status:" + notice.code + " " + notice.level);
        // The failure is told by the notice's level, not by its code.
        if (notice.level == "OFFERWALL_SHOW_ERROR") {
            textDebug("Mobilecore failed.  Showing backup.");
            showBackupAd();
        }
    }
};

} // namespace host

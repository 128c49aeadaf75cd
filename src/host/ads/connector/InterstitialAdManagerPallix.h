#pragma once

#include "host/ads/connector/Pallix.h"
#include "host/core/WrapperSlots.h"
#include "protocol/Messages.h"

namespace host {

/// The interstitials of a build with the connector: every request goes straight to it, past all the host's gates, and
/// its outcome goes to the game. `RewardAdManagerPallix`, which hears the connector, calls the handlers.
class InterstitialAdManagerPallix final : public IInterstitialAdManager
{
public:
    InterstitialAdManagerPallix()
    {
        log("constructor");
        Pallix::getInstance();
    }

    void showAd(const std::string& /*location*/, bool /*force*/ = false) override
    {
        log("showAd");
        Pallix::getInstance().showInterstitialAd();
    }

    // The connector does its own mediation.
    void receiveGameState(const std::string&) override {}
    void gameEnd() override {}
    void includeAdProvider(AdNetworkBase&) override {}
    void showBackupAd() override {}
    void onInterstitialAdsAvailable() const {}

    void onInterstitialAdDismissed() const
    {
        log("onInterstitialAdDismissed");
        notifyGame(protocol::CMD_INTERSTITIAL_DISMISSED);
    }

    void onInterstitialAdFailed() const
    {
        log("onInterstitialAdFailed");
        notifyGame(protocol::CMD_INTERSTITIAL_FAILED);
    }

private:
    static void log(const std::string& step) { textDebug("InterstitialAdManagerPallix:: " + step); }
};

} // namespace host

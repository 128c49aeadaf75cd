/*
 * Gets an id for the player, starts the network with it, and keeps the readiness that the
 * subclasses share. The notice with the id sets a timer, whose callback calls start; from then on
 * setOffersAvailable and onError change rewardReady_, and beginShowing reads it.
 */
#include "host/ads/networks/OfferAdapter.h"

#include "host/ads/networks/AdMobAd.h"
#include "host/bridges/Kivo.h"
#include "host/core/FailureGuard.h"
#include "runtime/base/Text.h"

namespace host {

OfferAdapter::OfferAdapter(std::string name, const Bridge& sdk, std::string title)
    : SdkAdapter(std::move(name), sdk), title_(std::move(title))
{
    textDebug("Creating " + title_ + " Manager");
}

void OfferAdapter::awaitUserId()
{
    // The level is the id, "limited" when the player has opted out of tracking, or empty.
    advertisingId_ = AdMobAd::SDK.require().onStatus("ADVERTISING_ID", [this](const rt::StatusEvent& result) {
        // The timer keeps start out of this callback, even when the answer comes at once. The id
        // is copied, as the notice need not last until then.
        starting_.start({}, [this, id = result.level] {
            guarded("Error setting up " + title_ + " Network", [&] { start(userIdFrom(id)); });
        });
        // A second notice must not start the network again.
        advertisingId_.cancel();
    });
    AdMobAd::SDK.call("loadAdvertisingId");
}

std::string OfferAdapter::userIdFrom(const std::string& advertisingId) const
{
    // For an empty id or "limited", the package name, "::" and the value from getKivo are joined
    // instead.
    if (!advertisingId.empty() && advertisingId != "limited") {
        textDebug(title_ + " Manager - using Id from Google");
        return advertisingId;
    }
    textDebug(title_ + " Manager - hacking Id");
    return rt::orNull(Kivo::getPackageName()) + "::" + rt::orNull(Kivo::getKivo());
}

void OfferAdapter::setOffersAvailable(bool available)
{
    trackAndLog(available ? "onOffersAvailable-" : "onNoOffersAvailable-");
    rewardReady_ = available;
}

void OfferAdapter::onError()
{
    trackAndLog("onError-");
    rewardReady_ = false;
}

// On false, videoFail has already run, so the caller must not report the failure again.
bool OfferAdapter::beginShowing(const std::string& lineIfNone) const
{
    if (rewardReady_) {
        track("showingRewardVideo-");
        return true;
    }
    textDebug(lineIfNone);
    track("showAttemptFail-");
    videoFail();
    return false;
}

} // namespace host

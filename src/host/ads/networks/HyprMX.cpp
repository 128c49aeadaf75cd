/*
 * Keeps asking the HyprMX SDK for offers and shows one on request. Once the player's id is known,
 * start hooks up the listeners and makes the first poll; the answer sets rewardReady_ and starts
 * one of two timers, which leads to the next poll. A show ends in onOutcome, which reports success
 * or failure and polls again.
 */
#include "host/ads/networks/HyprMX.h"

#include "host/core/FailureGuard.h"
#include "host/services/TrackingManager.h"

namespace host {

HyprMX::HyprMX() : OfferAdapter("hyprmx", HyprMXExtension::BRIDGE, "HyprMX")
{
    textDebug("HyprMX Manager - get the Ad Id");
    awaitUserId();
}

void HyprMX::start(const std::string& userId)
{
    extension_.overrideUserId(userId);
    extension_.init(ALSettings::getSubSetting("hyp", "distributorId"), ALSettings::getSubSetting("hyp", "propertyId"));

    events_ += extension_.addEventListener(HyprMXExtension::EVENT_OFFER_AVAILABLE, [this] {
        // The long wait is 600000 ms, ten minutes, against 120000 ms, two minutes, after a "no" or
        // an error.
        setOffersAvailable(true);
        pollAfter(longRetryTimer_, LONG_RETRY_DELAY);
    });
    events_ += extension_.addEventListener(HyprMXExtension::EVENT_NO_OFFERS_AVAILABLE, [this] {
        setOffersAvailable(false);
        pollAfter(retryTimer_, RETRY_DELAY);
    });
    events_ += extension_.addEventListener(HyprMXExtension::EVENT_ERROR, [this] { onPollFailed(); });
    // The listeners may keep these pointers, because they point to static arrays.
    for (const char* outcome : {HyprMXExtension::EVENT_NO_CONTENT_AVAILABLE, HyprMXExtension::EVENT_OFFER_CANCELLED,
                                HyprMXExtension::EVENT_USER_OPTED_OUT, HyprMXExtension::EVENT_OFFER_COMPLETED})
        events_ += extension_.addEventListener(outcome, [this, outcome] { onOutcome(outcome); });

    registerFor(Serves::RewardedVideos);
    track("startupCheck-");
    poll();
    textDebug("HyprMX Manager - init complete");
}

void HyprMX::poll()
{
    trackAndLog("pollRewardReady-");
    // An earlier "yes" stops counting once a new question is out, so nothing is shown until the
    // SDK answers.
    rewardReady_ = false;
    if (failureOf([this] { extension_.prepare(); }))
        onPollFailed();
}

void HyprMX::pollAfter(rt::Timer& timer, rt::Milliseconds delay)
{
    if (timer.running())
        return;
    timer.start(delay, [this] {
        // Both timers stop, whichever of them fired, so that the other cannot add a second poll.
        retryTimer_.stop();
        longRetryTimer_.stop();
        trackAndLog("recheckFromTimer-");
        poll();
    });
}

void HyprMX::onPollFailed()
{
    onError();
    pollAfter(retryTimer_, RETRY_DELAY);
}

bool HyprMX::isRewardedVideoAvailable(const std::string&, const std::string&, const std::string&, const std::string&)
{
    textDebug(std::string("HyprMX isRewardVideoAvailable: ") + (rewardReady_ ? "true" : "false"));
    return rewardReady_;
}

void HyprMX::showRewardedVideo()
{
    if (!beginShowing("HyprMX reward video not available"))
        return;
    // Set before the call, or an outcome that comes inside it would be ignored. A call that throws
    // ends the showing as a failed outcome.
    showing_ = true;
    if (failureOf([this] { extension_.show(); }))
        onOutcome(HyprMXExtension::EVENT_ERROR);
}

void HyprMX::onOutcome(const std::string& outcome)
{
    // One outcome is let through for each showing: a second onOfferCompleted finds false here and
    // grants nothing.
    if (!std::exchange(showing_, false))
        return;
    if (outcome == HyprMXExtension::EVENT_OFFER_COMPLETED) {
        track("rewardComplete-");
        textDebug("HyprMX: Reward successfully completed!");
        videoSuccess();
    } else {
        TrackingManager::trackCustomEvent("rewardFail-" + networkName + "-" + outcome);
        textDebug("HyprMX: Reward Failed: " + outcome);
        videoFail();
    }
    poll();
}

} // namespace host

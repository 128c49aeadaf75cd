/*
 * A rewarded video passes through a check, a request, the player's consent, the playing and an
 * outcome. The check stores the texts and leaves its choice in `rewardedVideoProvider_`; the
 * request decides how consent is obtained, and playing empties the pointer, so each further video
 * needs a new check. Both outcomes meet in `endVideo`, which tells the game and clears up the
 * scenes. The order of the networks starts from a built-in list that the service's reply can
 * replace.
 */
#include "host/ads/RewardAdManager.h"

#include "host/ads/AdStats.h"
#include "host/ads/networks/TestRewardVideoAd.h"
#include "host/core/ALSettings.h"
#include "host/core/FailureGuard.h"
#include "host/core/ServiceSettings.h"
#include "protocol/Messages.h"
#include "runtime/base/Console.h"
#include "runtime/data/Json.h"

namespace host {

namespace {

constexpr auto track = TrackingManager::trackCustomEvent;

std::vector<std::string> standardOrder()
{
    return {"mediabrix", "hyprmx", "supersonic", "inmobi", "adcolony"};
}

std::string givenOr(const std::string& text, const char* standard)
{
    return text == AdNetworkBase::NO_TEXT ? standard : text;
}

/// A build's own wording takes the place of the standard text, also when a game passes that text itself.
std::string givenOrConfigured(const std::string& text, const char* standard, std::string_view subSetting)
{
    return givenOr(text, standard) == standard ? ALSettings::getSubSetting("mbr", subSetting).value_or(standard) : text;
}

} // namespace

RewardAdManager::RewardAdManager()
    : rewardedAdPriorityList_(standardOrder()), scenes_([this] { userOptIn(); }, [this] { userCancel(); })
{
    textDebug("Reward Ad Manager Created v2");
    // Stands last, so it is asked only when no network before it is ready. It stays in the list if
    // the request fails, but a list from the service replaces it along with the others.
    rewardedAdPriorityList_.push_back(TestRewardVideoAd::NAME);
    orderRequest_ = rt::http().send({serviceUrl("gameDataUrl", "api/getRewardedAdOrder")},
                                    [this](const rt::Reply& reply) { onOrder(reply); });
}

void RewardAdManager::onOrder(const rt::Reply& reply)
{
    if (!reply.ok()) {
        textDebug("RewardAdManager: error receiving json data: " + reply.error);
        return;
    }
    std::optional<rt::Value> order;
    // `order` is filled whenever no failure came back, so the next branch may dereference it.
    // Valid JSON that is not a list changes nothing.
    if (const auto failure = failureOf([&] { order = rt::parseJson(reply.body); })) {
        rt::trace("RewardAdManager: error getting needed information from json data: " + *failure);
        rewardedAdPriorityList_ = standardOrder();
    } else if (const auto* names = order->as<rt::Value::List>()) {
        // The reply replaces the order rather than adding to it. After an empty list no network is
        // found, and every check fails.
        rewardedAdPriorityList_.clear();
        for (const rt::Value& name : *names)
            rewardedAdPriorityList_.push_back(name.toString());
    }
}

bool RewardAdManager::isRewardedVideoAvailable(const std::string& videoType, const std::string& videoTitle,
                                               const std::string& bonusOffer, const std::string& bonusConfirmation)
{
    track("isRewardedVideoAvailable-" + videoType);
    videoType_ = videoType;
    // The texts and the type must be stored before the search, because `isReady` hands them to
    // each adapter.
    scenes_.setTexts({givenOrConfigured(videoTitle, "Good job!", "achievementText"),
                      givenOrConfigured(bonusOffer, "Get a bonus!", "rewardText"),
                      givenOr(bonusConfirmation, "Bonus Awarded!")});

    rewardedVideoProvider_ = getRewardedVideoProvider();
    // The chosen adapter has already said yes during the search and is asked once more; this
    // second answer is the one the game gets.
    if (rewardedVideoProvider_)
        return isReady(*rewardedVideoProvider_);
    track("isRewardedVideoAvailable-fail-" + videoType);
    return false;
}

AdNetworkBase* RewardAdManager::getRewardedVideoProvider() const
{
    track("rewardStats-getRewardedVideoProvider");
    // The names form the outer loop, so priority counts before the order of registration: "hyprmx"
    // is asked before "adcolony" even if it registered later. The search stops at the first that
    // is ready, and a name without an adapter is passed over.
    for (const std::string& name : rewardedAdPriorityList_) {
        for (AdNetworkBase* provider : adProviders_) {
            if (provider->networkName != name)
                continue;
            track("rewardStats-check-" + name);
            const bool ready = isReady(*provider);
            track("rewardStats-" + name + (ready ? "-success" : "-fail"));
            if (ready)
                return provider;
        }
    }
    return nullptr;
}

bool RewardAdManager::isReady(AdNetworkBase& provider) const
{
    const RewardTexts& texts = scenes_.texts();
    return provider.isRewardedVideoAvailable(videoType_, texts.videoTitle, texts.bonusOffer, texts.bonusConfirmation);
}

void RewardAdManager::requestRewardedVideo()
{
    track("requestRewardedVideo-" + videoType_);
    // Without a choice the game gets the notice alone, with no failure scene. Otherwise a network
    // with its own reward interface plays at once, and a game that supplied a function is expected
    // to answer through `customOptIn`. The choice survives until the video plays, so a request
    // after a refusal needs no new check.
    if (!rewardedVideoProvider_) {
        track("requestRewardedVideo-noproviders");
        notifyGame(protocol::CMD_REWARD_VIDEO_FAIL);
    } else if (rewardedVideoProvider_->includesRewardUI()) {
        showRewardVideo();
    } else if (showOptInFunction_) {
        trackRewardStep("showCustomOptIn", videoType_, providerName());
        showOptInFunction_(videoType_, scenes_.texts().videoTitle);
    } else {
        showOptIn();
    }
}

void RewardAdManager::showOptIn()
{
    trackRewardStep("showOptIn", videoType_, providerName());
    // The last consent left this true, and the button of the new scene would do nothing.
    claimed_ = false;
    // Without the scene the player cannot consent.
    if (!scenes_.showOptIn())
        notifyGame(protocol::CMD_REWARD_VIDEO_FAIL);
}

void RewardAdManager::customOptIn(bool optIn)
{
    // A refusal sends the game no notice here, unlike `userCancel`, since the answer came through
    // the game's own opt-in.
    trackRewardStep(optIn ? "customOptIn" : "customOptOut", videoType_, providerName());
    if (optIn)
        showRewardVideo();
}

void RewardAdManager::userOptIn()
{
    // A second click would find the provider already taken, and `showRewardVideo` would report a
    // failure while the video is still playing.
    if (std::exchange(claimed_, true))
        return;
    track("rewardStats-userOptIn-" + providerName());
    showRewardVideo();
}

void RewardAdManager::userCancel()
{
    track("rewardStats-userCancel-" + providerName());
    // Closed before the notice, so that a game which answers with a new request at once finds the
    // scene down and can have it shown afresh.
    scenes_.closeOptIn();
    notifyGame(protocol::CMD_REWARD_VIDEO_FAIL);
}

void RewardAdManager::showRewardVideo()
{
    if (!rewardedVideoProvider_) {
        videoFail();
        return;
    }
    // Has to come before the exchange below, after which the name would be "null".
    track("ShowRewardedVideoCalled-" + providerName());
    // The outcome may come inside the call, and the game may answer it with a new check.
    std::exchange(rewardedVideoProvider_, nullptr)->showRewardedVideo();
}

void RewardAdManager::videoSuccess()
{
    endVideo(protocol::CMD_REWARD_VIDEO_COMPLETE, &RewardScenes::showSuccess);
}

void RewardAdManager::videoFail()
{
    endVideo(protocol::CMD_REWARD_VIDEO_FAIL, &RewardScenes::showFailure);
}

void RewardAdManager::endVideo(const char* notice, void (RewardScenes::*showResult)())
{
    // The input stays locked while the opt-in gives way to the result, so the game's layer takes
    // no touch in between. With a game's own opt-in function no result is shown, and a result may
    // not have loaded; the last step then releases the lock, unless the notice has led to a new
    // scene.
    const bool locked = scenes_.removeOptIn();
    notifyGame(notice);
    if (!showOptInFunction_)
        (scenes_.*showResult)();
    if (locked)
        scenes_.unlockUnlessShown();
}

void RewardAdManager::pause()
{
    // Goes to all adapters, because the one whose video is playing is no longer in
    // `rewardedVideoProvider_`.
    for (AdNetworkBase* provider : adProviders_)
        provider->pause();
}

void RewardAdManager::resume()
{
    for (AdNetworkBase* provider : adProviders_)
        provider->resume();
}

std::string RewardAdManager::providerName() const
{
    return rewardedVideoProvider_ ? rewardedVideoProvider_->networkName : "null";
}

} // namespace host

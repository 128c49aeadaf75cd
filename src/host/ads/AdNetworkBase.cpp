/*
 * Holds what the network adapters share: registration with the ad managers, passing results back
 * to them, and tracking under the network's name. The managers are looked up in wrapper() at each
 * use, and a report to an absent one is dropped.
 */
#include "host/ads/AdNetworkBase.h"

#include "host/ads/AdStats.h"

#include <stdexcept>

namespace host {

void AdNetworkBase::showAd(const std::string& location)
{
    textDebug("Showing ad in location:" + location + " using provider:" + networkName);
}

bool AdNetworkBase::isRewardedVideoAvailable(const std::string&, const std::string&, const std::string&,
                                             const std::string&)
{
    return false;
}

void AdNetworkBase::registerFor(Serves serves)
{
    // Each test excludes only the opposite choice, so Both makes the two flags true.
    const bool interstitials = serves != Serves::RewardedVideos;
    const bool videos = serves != Serves::Interstitials;
    // Both managers are checked before either is given this adapter; otherwise a missing second
    // one would leave the first holding a reference to an adapter whose constructor threw.
    if ((interstitials && !wrapper().interstitialAdManager) || (videos && !wrapper().rewardAdManager))
        throw std::runtime_error("there is no ad manager for " + networkName);

    supportsRewardedVideo = videos;
    if (interstitials)
        wrapper().interstitialAdManager->includeAdProvider(*this);
    if (videos)
        wrapper().rewardAdManager->includeAdProvider(*this);
}

void AdNetworkBase::showBackupAd()
{
    if (IInterstitialAdManager* manager = wrapper().interstitialAdManager)
        manager->showBackupAd();
}

void AdNetworkBase::videoSuccess()
{
    if (IRewardAdManager* manager = wrapper().rewardAdManager)
        manager->videoSuccess();
}

void AdNetworkBase::videoFail()
{
    if (IRewardAdManager* manager = wrapper().rewardAdManager)
        manager->videoFail();
}

void AdNetworkBase::track(const std::string& prefix) const
{
    TrackingManager::trackCustomEvent(prefix + networkName);
}

void AdNetworkBase::trackAndLog(const std::string& prefix) const
{
    logAndTrack(prefix + networkName);
}

} // namespace host

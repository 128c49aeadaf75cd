#pragma once

#include "host/core/WrapperSlots.h"

#include <string>

namespace host {

/// The adapter of one advert network. It registers itself with the managers that it serves, and they know it by its
/// name.
///
/// Asked for an interstitial that it cannot show, it calls for one backup. Asked for a rewarded video, it ends with one
/// `videoSuccess` or `videoFail`.
class AdNetworkBase
{
public:
    /// What a game passes in place of a text that it leaves to the host.
    static constexpr char NO_TEXT[] = "replace";

    /// Makes an adapter that lives as long as the application. Throws when the device lacks its SDK, the SDK will not
    /// start, or its manager is missing.
    template <class Adapter>
    static Adapter& create()
    {
        Adapter& adapter = wrapper().own<Adapter>();
        textDebug("Created Ad Provider:" + adapter.networkName);
        return adapter;
    }

    AdNetworkBase(const AdNetworkBase&) = delete;
    AdNetworkBase& operator=(const AdNetworkBase&) = delete;
    virtual ~AdNetworkBase() = default;

    /// Here it only writes its line to the debug log.
    virtual void showAd(const std::string& location);
    virtual void showRewardedVideo() {}
    virtual bool isRewardedVideoAvailable(const std::string& videoType, const std::string& videoTitle,
                                          const std::string& bonusOffer, const std::string& bonusConfirmation);
    /// Whether the network asks for the player's consent itself, so that the manager need not.
    virtual bool includesRewardUI() const { return false; }
    virtual bool isSupportsMoreGames() const { return false; }
    virtual void showMoreGames() {}
    virtual void receiveGameState(const std::string& /*gameState*/) {}
    virtual void pause() {}
    virtual void resume() {}

    /// How the server's weights and the order of rewarded videos name the network.
    const std::string networkName;
    bool supportsRewardedVideo = false;

protected:
    enum class Serves { Interstitials, RewardedVideos, Both };

    explicit AdNetworkBase(std::string name) : networkName(std::move(name)) {}

    /// The managers keep a reference from now on, so a constructor does nothing that can fail after this. Throws, and
    /// registers nowhere, when a manager is missing.
    void registerFor(Serves serves);

    static void showBackupAd();
    static void videoSuccess();
    static void videoFail();

    /// Sends the analytics event of `prefix` followed by the network's name.
    void track(const std::string& prefix) const;
    void trackAndLog(const std::string& prefix) const;
};

} // namespace host

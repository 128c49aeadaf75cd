/*
 * Creates the interstitial and reward managers, then the adapter of each network whose key is
 * present in ALSettings. The managers come first because adapters register with them while being
 * constructed. A failure is logged and setup goes on, so one network that will not start does not
 * keep the later ones from being tried.
 */
#include "host/ads/AdSetup.h"

#include "host/ads/InterstitialAdManager.h"
#include "host/ads/RewardAdManager.h"
#include "host/ads/connector/RewardAdManagerPallix.h"
#include "host/ads/networks/AdBudizAd.h"
#include "host/ads/networks/AdColonyAd.h"
#include "host/ads/networks/AdMobAd.h"
#include "host/ads/networks/AppNextAd.h"
#include "host/ads/networks/AppSponsorAd.h"
#include "host/ads/networks/ApplovinAd.h"
#include "host/ads/networks/ChartBoostAd.h"
#include "host/ads/networks/FuseBoxAd.h"
#include "host/ads/networks/GameHouseAd.h"
#include "host/ads/networks/HeyzapAd.h"
#include "host/ads/networks/HualeAd.h"
#include "host/ads/networks/HyprMX.h"
#include "host/ads/networks/LoopMeAd.h"
#include "host/ads/networks/MediaBrixAd.h"
#include "host/ads/networks/MoPubPostitialAd.h"
#include "host/ads/networks/MobileCoreAd.h"
#include "host/ads/networks/SupersonicAd.h"
#include "host/ads/networks/TestRewardVideoAd.h"
#include "host/ads/networks/VungleAd.h"
#include "host/ads/networks/XplodeAd.h"
#include "host/core/FailureGuard.h"

namespace host {

namespace {

// One row of the setup table: the settings key that switches a network on, how to make its
// adapter, and the line that goes with a failure.
struct Network
{
    std::string_view key;
    void (*create)();
    const char* failureLine;
};

// Drops the reference that AdNetworkBase::create() returns, so that the function fits the void
// pointer in Network. Rows that need something else, such as the init() call after construction,
// use a lambda instead.
template <class Adapter>
void create()
{
    AdNetworkBase::create<Adapter>();
}

/// The order matters: the first adapter to register is the interstitial manager's default.
constexpr Network NETWORKS[] = {
    {"pmp", [] { wrapper().own<MoPubPostitialAd>(); }, "Error setting up MoPub Poststitial"},
    {"adm", create<AdMobAd>, "Error setting up admob newtork"},
    {"mbr", [] { AdNetworkBase::create<MediaBrixAd>().init(); }, "Error setting up mediaBrix newtork"},
    {"adc", create<AdColonyAd>, "Error setting up AdColony Network"},
    {"hyp", create<HyprMX>, "Error setting up HyprMX Network"},
    {"ssa", create<SupersonicAd>, "Error setting up Supersonic Network"},
    {"aps", create<AppSponsorAd>, "Error setting up AppSponsor Network"},
    {"apn", create<AppNextAd>, "Error setting up appnext ad"},
    {"loo", create<LoopMeAd>, "Error setting up LoopMe newtork"},
    {"trv", create<TestRewardVideoAd>, "Error setting up testRewardVideoManager"},
    {"hua", create<HualeAd>, "Error setting up HualeAd newtork"},
    {"xpl", create<XplodeAd>, "Error setting up Xplode newtork"},
    {"adb", create<AdBudizAd>, "Error setting up adbuddiz newtork"},
    {"fus", create<FuseBoxAd>, "Error setting up fuseboxAd"},
    {"gho", create<GameHouseAd>, "Error setting up gamehouse newtork"},
    {"vun", create<VungleAd>, "Error setting up vungle newtork"},
    {"lov", create<ApplovinAd>, "Error setting up applovin newtork"},
    {"cbi", create<ChartBoostAd>, "Error setting up chartboost ad newtork"},
    {"zap", create<HeyzapAd>, "Error setting up heyzapad newtork"},
    {"mco", create<MobileCoreAd>, "Error setting up mobilecore newtork"},
};

// Fills both manager slots with a matching pair, picked by the "vzl" key. The application owns the
// managers and the slots only point at them.
void createManagers()
{
    WrapperSlots& app = wrapper();
    if (ALSettings::has("vzl")) {
        auto& interstitials = app.own<InterstitialAdManagerPallix>();
        // Set before the reward manager is built, so if that construction throws, the interstitial
        // slot stays filled and interstitial adapters can still register.
        app.interstitialAdManager = &interstitials;
        app.rewardAdManager = &app.own<RewardAdManagerPallix>(interstitials);
    } else {
        app.interstitialAdManager = &app.own<InterstitialAdManager>();
        app.rewardAdManager = &app.own<RewardAdManager>();
    }
}

} // namespace

void setupImmediateAdNetworks()
{
    // A failure here does not end setup. The networks are still tried, and an adapter that calls
    // registerFor() for a missing manager throws there.
    if (const auto failure = failureOf(createManagers)) {
        textDebug("Error initializing ad managers!!");
        textDebug(*failure);
    }
    for (const Network& network : NETWORKS) {
        // The guard is inside the loop, one per network, so each failure is paired with its own
        // line.
        if (ALSettings::has(network.key))
            guarded(network.failureLine, network.create);
    }
}

} // namespace host

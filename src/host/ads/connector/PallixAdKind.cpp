/*
 * Fills one descriptor for each kind of rewarded advert with the connector's functions and event
 * types for that kind. RewardAdManagerPallix calls through these pointers and listens for these
 * events, so one code path there serves all three kinds. What differs between the kinds' automatic
 * modes is evened out here, in the lambdas.
 */
#include "host/ads/connector/PallixAdKind.h"

namespace host {

// The designated initialisers must keep the order of the struct's members. A function member left
// out would still compile, but as a null pointer, and the manager calls these without a check.
const PallixAdKind PallixAdKind::SUCCESS{
    .setAutoMode = [](Pallix& connector, Text title, Text text,
                      bool useGameGUI) { connector.setSuccessAdsAutoMode(title, text, useGameGUI); },
    .show = &Pallix::showSuccessAd,
    .filter = &Pallix::filterSuccessAds,
    .setVars = &Pallix::setSuccessAdsVars,
    .networkName = &Pallix::getSuccessAdNetworkName,
    .providesGUI = &Pallix::doesSuccessAdProvideGUI,
    .ready = PallixEvent::PALLIX_SUCCESS_REWARDED_AD_READY,
    .unavailable = PallixEvent::PALLIX_SUCCESS_REWARDED_AD_UNAVAILABLE,
    .dismissed = PallixEvent::PALLIX_SUCCESS_REWARDED_AD_DISMISSED,
    .failed = PallixEvent::PALLIX_SUCCESS_REWARDED_AD_FAILED,
    .granted = PallixEvent::PALLIX_SUCCESS_REWARD_GRANTED,
};

// The connector's helper call takes five arguments, so the lambda adds the fixed labels "Reward:"
// and "OK" around the text. It must capture nothing, or it would not convert to the plain function
// pointer.
const PallixAdKind PallixAdKind::HELPER{
    .setAutoMode = [](Pallix& connector, Text title, Text text,
                      bool useGameGUI) { connector.setHelperAdsAutoMode(title, "Reward:", text, "OK", useGameGUI); },
    .show = &Pallix::showHelperAd,
    .filter = &Pallix::filterHelperAds,
    .setVars = &Pallix::setHelperAdsVars,
    .networkName = &Pallix::getHelperAdNetworkName,
    .providesGUI = &Pallix::doesHelperAdProvideGUI,
    .ready = PallixEvent::PALLIX_HELPER_REWARDED_AD_READY,
    .unavailable = PallixEvent::PALLIX_HELPER_REWARDED_AD_UNAVAILABLE,
    .dismissed = PallixEvent::PALLIX_HELPER_REWARDED_AD_DISMISSED,
    .failed = PallixEvent::PALLIX_HELPER_REWARDED_AD_FAILED,
    .granted = PallixEvent::PALLIX_HELPER_REWARD_GRANTED,
};

// Both neutral placements share this descriptor; only the filter passed to its functions tells
// them apart.
const PallixAdKind PallixAdKind::NEUTRAL{
    .setAutoMode = [](Pallix& connector, Text title, Text text,
                      bool useGameGUI) { connector.setNeutralAdsAutoMode(title, text, useGameGUI); },
    .show = &Pallix::showNeutralAd,
    .filter = &Pallix::filterNeutralAds,
    .setVars = &Pallix::setNeutralAdsVars,
    .networkName = &Pallix::getNeutralAdNetworkName,
    .providesGUI = &Pallix::doesNeutralAdProvideGUI,
    .ready = PallixEvent::PALLIX_NEUTRAL_REWARDED_AD_READY,
    .unavailable = PallixEvent::PALLIX_NEUTRAL_REWARDED_AD_UNAVAILABLE,
    .dismissed = PallixEvent::PALLIX_NEUTRAL_REWARDED_AD_DISMISSED,
    .failed = PallixEvent::PALLIX_NEUTRAL_REWARDED_AD_FAILED,
    .granted = PallixEvent::PALLIX_NEUTRAL_REWARD_GRANTED,
};

} // namespace host

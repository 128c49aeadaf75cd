/*
 * Defines the event through which the connector's reports reach their listeners, and the constants
 * that name each kind of report. A listener is added for one of the constants and reads `param`
 * where the report carries a detail. PallixAdKind groups the five rewarded types of each kind, so
 * that RewardAdManagerPallix can handle them alike.
 */
#pragma once

#include "runtime/events/Event.h"

namespace host {

/// A status report of the connector: its code is the type, and its level the `param`.
class PallixEvent : public rt::Event
{
public:
    using Type = rt::EventType<PallixEvent>;

    // RewardAdManagerPallix receives these three and passes them to the interstitial manager.
    static constexpr Type PALLIX_INTERSTITIAL_ADS_AVAILABLE{"onInterstitialAdsAvailable"};
    static constexpr Type PALLIX_INTERSTITIAL_AD_DISMISSED{"onInterstitialAdDismissed"};
    static constexpr Type PALLIX_INTERSTITIAL_AD_FAILED{"onInterstitialAdFailed"};

    // Ready and unavailable switch the placement's ready flag on and off.
    static constexpr Type PALLIX_SUCCESS_REWARDED_AD_READY{"onSuccessRewardedAdReady"};
    static constexpr Type PALLIX_SUCCESS_REWARDED_AD_UNAVAILABLE{"onSuccessRewardedAdUnavailable"};
    static constexpr Type PALLIX_SUCCESS_REWARDED_AD_DISMISSED{"onSuccessRewardedAdDismissed"};
    static constexpr Type PALLIX_SUCCESS_REWARDED_AD_FAILED{"onSuccessRewardedAdFailed"};
    // It has to come before the dismissal: a dismissal with no grant since the request is reported
    // to the game as a failure.
    static constexpr Type PALLIX_SUCCESS_REWARD_GRANTED{"onSuccessRewardGranted"};

    static constexpr Type PALLIX_HELPER_REWARDED_AD_READY{"onHelperRewardedAdReady"};
    static constexpr Type PALLIX_HELPER_REWARDED_AD_UNAVAILABLE{"onHelperRewardedAdUnavailable"};
    static constexpr Type PALLIX_HELPER_REWARDED_AD_DISMISSED{"onHelperRewardedAdDismissed"};
    static constexpr Type PALLIX_HELPER_REWARDED_AD_FAILED{"onHelperRewardedAdFailed"};
    static constexpr Type PALLIX_HELPER_REWARD_GRANTED{"onHelperRewardGranted"};

    /// The `param` of these two is the filter's name.
    static constexpr Type PALLIX_NEUTRAL_REWARDED_AD_READY{"onNeutralRewardedAdReady"};
    static constexpr Type PALLIX_NEUTRAL_REWARDED_AD_UNAVAILABLE{"onNeutralRewardedAdUnavailable"};
    static constexpr Type PALLIX_NEUTRAL_REWARDED_AD_DISMISSED{"onNeutralRewardedAdDismissed"};
    static constexpr Type PALLIX_NEUTRAL_REWARDED_AD_FAILED{"onNeutralRewardedAdFailed"};
    static constexpr Type PALLIX_NEUTRAL_REWARD_GRANTED{"onNeutralRewardGranted"};

    /// Its `param` is the amount, in decimal.
    static constexpr Type PALLIX_VIRTUAL_CURRENCY_GRANTED{"onVirtualCurrencyGranted"};
    static constexpr Type PALLIX_MULTIPLAYER_GAME_STARTED{"onMultiplayerGameStarted"};
    static constexpr Type PALLIX_MULTIPLAYER_GAME_ENDED{"onMultiplayerGameEnded"};
    static constexpr Type PALLIX_SHOWMOREGAMES_DISMISSED{"onShowMoreGamesDismissed"};

    // The parameter is taken by value and moved, so a temporary string is not copied.
    PallixEvent(std::string_view type, std::string parameter) : Event(type), param(std::move(parameter)) {}

    // Its meaning depends on the type, for example "secondNeutral" for a ready neutral advert or
    // "25" for granted currency.
    std::string param;
};

} // namespace host

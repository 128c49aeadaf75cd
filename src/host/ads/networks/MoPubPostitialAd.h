#pragma once

#include "host/bridges/Bridge.h"

namespace host {

/// Adverts that come after a session. Once started, the SDK follows the application's life by itself, so this registers
/// with no manager.
class MoPubPostitialAd
{
public:
    /// Throws when the device lacks the SDK.
    MoPubPostitialAd() { Bridge{"sdk.postitial"}.call("onCreate"); }
};

} // namespace host

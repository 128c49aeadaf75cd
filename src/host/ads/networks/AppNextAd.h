/*
 * Sets up the AppNext SDK once and shows its popup on request, without using the result of the
 * call or listening for notices.
 */
#pragma once

#include "host/ads/networks/SdkAdapter.h"

namespace host {

/// Its SDK reports no failure.
class AppNextAd final : public SdkAdapter
{
public:
    AppNextAd() : SdkAdapter("appnext", {"sdk.appnext"})
    {
        call("init", {ALSettings::getSetting("apn")});
        call("setOfferEmail", {false});
        registerFor(Serves::Interstitials);
    }

    void showAd(const std::string& location) override
    {
        AdNetworkBase::showAd(location);
        tryCall("showPopup");
    }
};

} // namespace host

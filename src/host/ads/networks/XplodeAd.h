/*
 * Starts the SDK in the constructor with two values from setting `xpl`, and afterwards asks it for
 * promotions by name, one for interstitials and one for the more-games page.
 */
#pragma once

#include "host/ads/networks/SdkAdapter.h"
#include "runtime/base/Text.h"

namespace host {

/// A network of cross-promotions. Its SDK reports no failure.
class XplodeAd final : public SdkAdapter
{
public:
    XplodeAd() : SdkAdapter("xplode", {"sdk.xplode"})
    {
        const auto appHandle = ALSettings::getSubSetting("xpl", "appHandle");
        textDebug("Starting Xplode instance with appHandle:" + rt::orNull(appHandle));
        // Bound before the SDK is initialized, so that a notice sent during that very call is
        // logged too.
        onNotice("initComplete", [] { textDebug("Xplode is init complete."); });
        call("initialize", {appHandle, ALSettings::getSubSetting("xpl", "appSecret")});
        registerFor(Serves::Interstitials);
    }

    void showAd(const std::string& location) override
    {
        textDebug("Xplode presents a promotion at:" + location);
        // The result is not used, so a call that fails brings up no backup ad from here.
        tryCall("presentPromotion", {"intersitial"});
    }

    bool isSupportsMoreGames() const override
    {
        textDebug("Xplode supports more games.");
        return true;
    }

    void showMoreGames() override
    {
        textDebug("Xplode presents more games.");
        tryCall("presentPromotion", {"moregames"});
    }
};

} // namespace host

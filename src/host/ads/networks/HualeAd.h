#pragma once

#include "host/ads/AdNetworkBase.h"
#include "host/bridges/HualeChannel.h"
#include "runtime/device/Application.h"

namespace host {

/// The HL channel, whose SDK needs no start and reports no failure. The channel wants its own quit flow on the back
/// key; this listens before any controller does, and so takes the key from them all.
class HualeAd final : public AdNetworkBase
{
public:
    HualeAd() : AdNetworkBase("huale")
    {
        keys_ = rt::application().addEventListener(rt::KeyEvent::DOWN, onKeyDown);
        registerFor(Serves::Interstitials);
    }

    void showAd(const std::string& location) override
    {
        constexpr int MODE_INTERSTITIAL = 2;
        constexpr int POSITION_LEVEL_PASSED = 102;
        AdNetworkBase::showAd(location);
        HualeChannel::BRIDGE.tryCall("showAd", {MODE_INTERSTITIAL, POSITION_LEVEL_PASSED});
    }

private:
    static void onKeyDown(rt::KeyEvent& event)
    {
        if (event.key != rt::Key::Back)
            return;
        event.preventDefault();
        event.stopImmediatePropagation();
        HualeChannel::BRIDGE.tryCall("quit");
    }

    rt::Subscription keys_;
};

} // namespace host

#pragma once

#include "host/bridges/Bridge.h"

namespace host {

/// The web-analytics tracker, which counts each event as the view of a screen.
class GoogleAnalyticsSdk
{
public:
    GoogleAnalyticsSdk() = delete;

    static bool isSupported() { return BRIDGE.confirms("isSupported"); }

    /// Sends one view through the tracker of that id.
    static void sendScreenView(std::string_view trackingId, std::string_view name)
    {
        BRIDGE.tryCall("sendScreenView", {trackingId, name});
    }

private:
    static constexpr Bridge BRIDGE{"sdk.googleAnalytics"};
};

} // namespace host

#pragma once

#include "host/bridges/Bridge.h"

namespace host {

/// The device's rate-this-app prompt, which shows itself once enough events have been counted.
class RatingPrompt
{
public:
    RatingPrompt() = delete;

    static bool isSupported() { return BRIDGE.present(); }

    /// Throws on failure.
    static void create(double eventsUntilPrompt)
    {
        BRIDGE.call("create", {"", "Rate This Game", "If you like this app, please take a moment to rate it.  Thanks!",
                               "Rate Now", "Not Now", "Don't ask again", 0, eventsUntilPrompt, 0, 1});
    }

    static bool ratingConditionsMet() { return BRIDGE.confirms("ratingConditionsMet"); }
    static void incrementEventCount() { BRIDGE.tryCall("incrementEventCount"); }

private:
    static constexpr Bridge BRIDGE{"device.ratingPrompt"};
};

} // namespace host

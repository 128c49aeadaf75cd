#pragma once

#include "host/bridges/Bridge.h"

namespace host {

/// The event-logging analytics service.
class FlurrySdk
{
public:
    FlurrySdk() = delete;

    /// Throws on failure; the other operations ignore it.
    static void startSession(std::string_view apiKey) { BRIDGE.call("startSession", {apiKey}); }
    static void endSession() { BRIDGE.tryCall("endSession"); }

    /// `params` is null for an event without any.
    static void logEvent(std::string_view name, const rt::Value& params)
    {
        BRIDGE.tryCall("logEvent", params.isNull() ? rt::Value::List{name} : rt::Value::List{name, params});
    }

private:
    static constexpr Bridge BRIDGE{"sdk.flurry"};
};

} // namespace host

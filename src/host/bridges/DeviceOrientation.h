#pragma once

#include "host/bridges/Bridge.h"

#include <string>

namespace host {

/// The way the screen is turned, on a device that can be turned.
class DeviceOrientation
{
public:
    DeviceOrientation() = delete;

    /// Nothing where the orientation cannot change.
    static std::optional<std::string> current() { return BRIDGE.tryCall("getOrientation").value_or(nullptr).text(); }
    static void set(std::string_view orientation) { BRIDGE.tryCall("setOrientation", {orientation}); }

private:
    static constexpr Bridge BRIDGE{"device.orientation"};
};

} // namespace host

#pragma once

#include "host/bridges/Bridge.h"

namespace host {

/// The HL channel's SDK, which the controller and the channel's advert adapter both use.
class HualeChannel
{
public:
    HualeChannel() = delete;

    static constexpr Bridge BRIDGE{"sdk.huale"};

    /// Opens the channel's own more-games screen; false when it cannot.
    static bool showMoreGames() { return BRIDGE.tryCall("showMoreGames").has_value(); }
};

} // namespace host

#pragma once

#include "host/bridges/Bridge.h"

namespace host {

/// The Nook's device kit.
class NookKit
{
public:
    NookKit() = delete;

    static void openShopDetails(std::string_view productId) { BRIDGE.tryCall("openShopDetails", {productId}); }

private:
    static constexpr Bridge BRIDGE{"sdk.nook"};
};

} // namespace host

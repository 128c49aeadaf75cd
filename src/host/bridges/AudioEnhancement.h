#pragma once

#include "host/bridges/Bridge.h"

namespace host {

/// The sound processing that some devices offer. Both operations throw when their call fails.
class AudioEnhancement
{
public:
    AudioEnhancement() = delete;

    static bool isSupported() { return BRIDGE.present() && BRIDGE.call("isSupported").isTrue(); }
    /// Creating it starts it.
    static void create() { BRIDGE.call("create"); }

private:
    static constexpr Bridge BRIDGE{"sdk.audioEnhancement"};
};

} // namespace host

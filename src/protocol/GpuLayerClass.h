#pragma once

#include "runtime/modules/Domain.h"

namespace protocol {

/// The main class of a GPU display framework, which a game's module may define under `QUALIFIED_NAME`. Such a layer
/// takes touches past the display tree, so the host has to switch it off while a scene of its own is up.
class GpuLayerClass : public rt::Definition
{
public:
    static constexpr char QUALIFIED_NAME[] = "gpu.display.Layer";

    /// Whether the root of the framework's current instance takes touch input.
    virtual void setTouchable(bool touchable) = 0;
};

} // namespace protocol

#pragma once

#include "runtime/base/Color.h"

namespace rt {

struct DropShadow
{
    Color color;
    double distance = 4;
    /// Degrees clockwise from the right.
    double angle = 45;
    double blurX = 4;
    double blurY = 4;
    /// Multiplies the blurred coverage.
    double strength = 1;
    /// Passes of the blur.
    int quality = 1;
    /// Cast inside the object, from its edges inward, as if the object were a hole that the light falls through.
    bool inner = false;
    /// Leaves the object itself out, so that only the shadow shows: an outer shadow has the object's shape cut out of
    /// it. The object still takes the pointer.
    bool knockout = false;
};

} // namespace rt

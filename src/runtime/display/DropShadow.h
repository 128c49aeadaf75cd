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
};

} // namespace rt

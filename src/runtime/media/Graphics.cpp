#include "runtime/media/Graphics.h"

#include "runtime/base/Text.h"

#include <algorithm>

namespace rt {

PixelSize toPixelSize(double width, double height)
{
    const auto side = [](double length) { return std::clamp(toInt(length + 0.5), 1, MAX_SURFACE_SIDE); };
    return {side(width), side(height)};
}

bool fitsSurface(const Rect& pixels)
{
    return pixels.width <= MAX_SURFACE_SIDE && pixels.height <= MAX_SURFACE_SIDE;
}

} // namespace rt

/*
 * Turns wanted lengths into whole pixel sizes, with each side at least 1 and at most the longest
 * allowed; surfaces are also held to a largest area, windows are not.
 */
#include "runtime/media/Graphics.h"

#include "runtime/base/Budgets.h"
#include "runtime/base/Text.h"

#include <algorithm>
#include <cmath>

namespace rt {
namespace {

constexpr auto LARGEST_AREA = static_cast<double>(budget::SURFACE_PIXELS);

} // namespace

PixelSize toPixelSize(double width, double height)
{
    // A larger one keeps its shape, and is drawn with less detail.
    const double area = std::max(width, 1.0) * std::max(height, 1.0);
    // Both sides shrink by the root of the excess: four times the area halves each. Shrunk sides
    // are rounded down, since rounding up could pass the limit again.
    const double shrink = area > LARGEST_AREA ? std::sqrt(LARGEST_AREA / area) : 1;
    const auto side = [shrink](double length) {
        return std::clamp(toInt(shrink < 1 ? std::floor(length * shrink) : length + 0.5), 1, budget::MAX_SURFACE_SIDE);
    };
    return {side(width), side(height)};
}

PixelSize toWindowSize(double width, double height)
{
    const auto side = [](double length) { return std::clamp(toInt(length + 0.5), 1, budget::MAX_SURFACE_SIDE); };
    return {side(width), side(height)};
}

bool fitsSurface(const Rect& pixels)
{
    return pixels.width <= budget::MAX_SURFACE_SIDE && pixels.height <= budget::MAX_SURFACE_SIDE &&
           pixels.width * pixels.height <= LARGEST_AREA;
}

} // namespace rt

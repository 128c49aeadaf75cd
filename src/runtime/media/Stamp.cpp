/*
 * Carries the centre of each target pixel in the area back through the inverted transform, fades
 * the one source pixel it lands on by the opacity, and lays it over the target. A transform
 * without an inverse draws nothing.
 */
#include "runtime/media/Stamp.h"

#include <algorithm>

namespace rt {
namespace {

/// Multiplies all four channels by `factor` / 256, two at a time.
std::uint32_t scaled(std::uint32_t pixel, std::uint32_t factor)
{
    constexpr std::uint32_t EVEN = 0x00FF00FF;
    // A channel times 256 at most still fits in 16 bits, so neither pair spills into its
    // neighbour; 255 at factor 128 gives 127.
    return (((pixel & EVEN) * factor >> 8) & EVEN) | ((pixel >> 8 & EVEN) * factor & ~EVEN);
}

} // namespace

void Stamp::blendOver(Surface& target, const Rect& area) const
{
    const std::optional<Matrix> back = transform.inverted();
    if (!back)
        return;
    const Rect readable = from.grown(-0.49).aligned().intersected(source.area());
    const auto strength = static_cast<std::uint32_t>(std::clamp(opacity, 0.0, 1.0) * 256);
    const std::uint32_t* sourcePixels = source.pixels().data();
    std::uint32_t* targetPixels = target.pixels().data();
    const int sourceStride = source.size().width;
    const int targetStride = target.size().width;

    const auto right = static_cast<int>(area.right());
    const auto bottom = static_cast<int>(area.bottom());
    for (auto y = static_cast<int>(area.y); y < bottom; ++y) {
        for (auto x = static_cast<int>(area.x); x < right; ++x) {
            const Point at = back->map(Point{x + 0.5, y + 0.5});
            if (!readable.contains(at))
                continue;
            const std::uint32_t over =
                scaled(sourcePixels[static_cast<int>(at.y) * sourceStride + static_cast<int>(at.x)], strength);
            std::uint32_t& under = targetPixels[y * targetStride + x];
            // An alpha of 255 leaves factor 1, which takes what lies under to 0; an alpha of 0
            // leaves 256, which changes nothing. The sum stays within each channel only while no
            // colour exceeds its alpha.
            under = over + scaled(under, 256 - (over >> 24));
        }
    }
}

} // namespace rt

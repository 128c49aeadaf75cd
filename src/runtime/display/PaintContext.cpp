/*
 * Draws surfaces and bitmaps for a node, counting what they cost, and settles how dense its kept
 * bitmaps are. `drawBitmap` ends in `drawSurface`, which asks `count` first and may draw nothing.
 * `suits` and `createBitmap` both rely on `keptDensity`, so testing and making follow one rule.
 */
#include "runtime/display/PaintContext.h"

#include <cmath>

namespace rt {

std::uint64_t pixelsOf(const Rect& area)
{
    // Partial pixels count whole: 10.2 by 3 gives 33.
    return area.empty() ? 0 : static_cast<std::uint64_t>(std::ceil(area.width) * std::ceil(area.height));
}

bool PaintContext::count(const Rect& area) const
{
    if (!composition)
        return true;
    // Added before the test, so the draw that crosses the budget is itself refused: with a budget
    // of 100, 90 and 10 are drawn, and 1 more is not.
    composition->filled += pixelsOf(state.transform.map(area).intersected(state.clip));
    ++composition->draws;
    return !composition->over();
}

void PaintContext::drawSurface(const Surface& surface, const Rect& from, const Rect& area) const
{
    if (!count(area))
        return;
    const Rect to = state.transform.map(area);
    const bool rightSize = std::abs(to.width - from.width) <= 0.5 && std::abs(to.height - from.height) <= 0.5;
    if (state.transform.upright() && rightSize && !inMotion) {
        // `to` is already in canvas pixels, hence the identity transform; rounding its corner
        // avoids resampling.
        canvas.setState({{}, state.opacity, state.clip});
        canvas.drawSurface(surface, from, {std::round(to.x), std::round(to.y), from.width, from.height});
    } else {
        canvas.setState(state);
        canvas.drawSurface(surface, from, area);
    }
}

void PaintContext::drawBitmap(const Bitmap& bitmap, Point corner) const
{
    const Point scale = bitmap.density();
    const Surface& surface = bitmap.surface();
    const Rect from = Matrix::scaling(scale.x, scale.y).map(bitmap.usedArea()).aligned().intersected(surface.area());
    if (from.empty())
        return;
    const Matrix toNode = Matrix::scaling(1 / scale.x, 1 / scale.y).then(Matrix::translation(corner.x, corner.y));
    drawSurface(surface, from, toNode.map(from));
}

bool PaintContext::suits(const Bitmap& bitmap) const
{
    constexpr double TOLERANCE = 1e-6;
    const Point wanted = keptDensity();
    const Point made = bitmap.fullDensity();
    return inMotion || std::hypot(wanted.x - made.x, wanted.y - made.y) < TOLERANCE;
}

Point PaintContext::keptDensity() const
{
    // In motion the node's own scale is left out, so the density does not change with each frame.
    const Point full = inMotion ? density : state.transform.stretch();
    return {full.x * fineness.x, full.y * fineness.y};
}

Bitmap PaintContext::createBitmap(const Rect& area) const
{
    return Bitmap({area.width, area.height}, keptDensity());
}

} // namespace rt

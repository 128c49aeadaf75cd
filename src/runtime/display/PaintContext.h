#pragma once

#include "runtime/media/Bitmap.h"

#include <limits>

namespace rt {

/// The real pixels that an area of a canvas covers.
std::uint64_t pixelsOf(const Rect& area);

/// What a repaint of the window fills, in real pixels of its canvas. Past its budget the repaint only counts, so that
/// the stage can paint it again with fewer pixels.
struct Composition
{
    std::uint64_t filled = 0;
    /// Each shape and surface drawn, which costs as much as thousands of pixels besides its own.
    std::uint64_t draws = 0;
    /// The work of making the dear pixels that steps need, as shadows cast, in pixels composited at the same cost.
    std::uint64_t made = 0;
    std::uint64_t budget = std::numeric_limits<std::uint64_t>::max();

    bool over() const { return filled > budget; }
};

/// What a node needs to know to paint itself.
struct PaintContext
{
    Canvas& canvas;
    Canvas::State state;
    /// The density of the canvas as a whole, before any node's own scale.
    Point density;
    /// The node, or a container around it, is being scaled from frame to frame.
    bool inMotion = false;
    /// The share of that density that pixels kept to be drawn again are made with: below 1 in a window larger than the
    /// budget of pixels claims, so that its screens show whole and coarser.
    Point fineness{1, 1};
    /// Where the real pixels that the node's shapes and cached surfaces fill on the canvas are counted, when the stage
    /// paints its window.
    Composition* composition = nullptr;

    /// Whether anything within `area` of the node would show.
    bool shows(const Rect& area) const { return !state.transform.map(area).intersected(state.clip).empty(); }
    /// Counts the real pixels that drawing over `area` of the node fills, where the stage counts them, and tells
    /// whether to draw it: not once the repaint is past its budget.
    bool count(const Rect& area) const;
    /// Draws a surface over `area` of the node. One that has the right size is copied pixel for pixel.
    void drawSurface(const Surface& surface, const Rect& from, const Rect& area) const;
    /// Draws a bitmap with its corner at a point of the node.
    void drawBitmap(const Bitmap& bitmap, Point corner) const;

    /// Whether a bitmap made earlier can stand for the node as it is drawn now. One that the budget made coarser still
    /// does: made again, it would be no finer while the budget stays as full.
    bool suits(const Bitmap& bitmap) const;
    /// The density of pixels that are kept to draw the node again: as fine as the canvas, unless it is in motion.
    Point keptDensity() const;
    /// A bitmap to draw `area` of the node on, for `drawBitmap`, with that density.
    Bitmap createBitmap(const Rect& area) const;
};

} // namespace rt

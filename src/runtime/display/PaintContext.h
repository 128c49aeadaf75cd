#pragma once

#include "runtime/media/Bitmap.h"

namespace rt {

/// What a node needs to know to paint itself.
struct PaintContext
{
    Canvas& canvas;
    Canvas::State state;
    /// The density of the canvas as a whole, before any node's own scale.
    Point density;
    /// The node, or a container around it, is being scaled from frame to frame.
    bool inMotion = false;

    /// Whether anything within `area` of the node would show.
    bool shows(const Rect& area) const { return !state.transform.map(area).intersected(state.clip).empty(); }
    /// Draws a surface over `area` of the node. One that has the right size is copied pixel for pixel.
    void drawSurface(const Surface& surface, const Rect& from, const Rect& area) const;
    /// Draws a bitmap with its corner at a point of the node.
    void drawBitmap(const Bitmap& bitmap, Point corner) const;

    /// Whether a bitmap made earlier can stand for the node as it is drawn now.
    bool suits(const Bitmap& bitmap) const { return suits(bitmap.density()); }
    /// The same for one made with this density, or for this density but with fewer pixels.
    bool suits(Point density) const;
    /// The density of a bitmap made now by `createBitmap`.
    Point bitmapDensity() const { return inMotion ? density : state.transform.stretch(); }
    /// A bitmap to draw `area` of the node on, for `drawBitmap`; nothing when that would be absurdly large. With a
    /// `share` below 1 it has only that share of the pixels on each axis, and is drawn coarser.
    std::optional<Bitmap> createBitmap(const Rect& area, double share = 1) const;
};

} // namespace rt

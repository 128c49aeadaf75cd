#pragma once

#include "runtime/media/Graphics.h"

namespace rt {

/// A small part of a surface, to be blended over another without smoothing. A canvas spends longer preparing such a
/// drawing than doing it, and a frame may have hundreds.
struct Stamp
{
    Surface& source;
    /// In the source's pixels. Only whole pixels within it are read.
    Rect from;
    /// From the source's pixels to the target's.
    Matrix transform;
    double opacity = 1;

    /// `area` is a rectangle of whole pixels within the target; nothing outside it is touched.
    void blendOver(Surface& target, const Rect& area) const;
};

} // namespace rt

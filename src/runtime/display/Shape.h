#pragma once

#include "runtime/display/Node.h"

namespace rt {

/// A rectangle, perhaps rounded, with a fill and an outline. It takes the pointer even where it is clear.
class Shape : public Node
{
public:
    Shape(const Rect& box, Color fill);
    Shape(const Rect& box, BoxStyle style);

    void setBox(const Rect& box);

    Rect localBounds() const override { return box_; }

protected:
    void paintContent(const PaintContext& context) override;
    Rect paintedBounds() const override { return box_.grown(style_.strokeWidth / 2); }

private:
    Rect box_;
    BoxStyle style_;
};

} // namespace rt

/*
 * Draws one styled box, unless the context turns its bounds down.
 */
#include "runtime/display/Shape.h"

#include "runtime/display/PaintContext.h"

namespace rt {

Shape::Shape(const Rect& box, Color fill) : Shape(box, BoxStyle{.fill = {{0, fill}}}) {}

Shape::Shape(const Rect& box, BoxStyle style) : box_(box), style_(std::move(style)) {}

void Shape::setBox(const Rect& box)
{
    willChange();
    box_ = box;
}

void Shape::paintContent(const PaintContext& context)
{
    // These bounds take in the outline, half of which lies outside the box: 2 for a stroke of 4.
    if (!context.shows(paintedBounds()) || !context.count(paintedBounds()))
        return;
    context.canvas.setState(context.state);
    context.canvas.drawBox(box_, style_);
}

} // namespace rt

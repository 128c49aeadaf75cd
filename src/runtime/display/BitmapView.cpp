/*
 * Draws one bitmap at its own size and passes on which areas of it change, for repainting.
 */
#include "runtime/display/BitmapView.h"

#include "runtime/display/PaintContext.h"

namespace rt {

BitmapView::BitmapView(Bitmap bitmap) : bitmap_(bitmap)
{
    setBitmap(std::move(bitmap));
}

void BitmapView::setBitmap(Bitmap bitmap)
{
    willChange();
    bitmap_ = std::move(bitmap);
    // Assigning over the old subscription ends the watch on the bitmap shown before.
    changes_ = bitmap_.onChange([this](const Rect& area) { contentChanged(area); });
}

Rect BitmapView::localBounds() const
{
    return {0, 0, bitmap_.size().width, bitmap_.size().height};
}

void BitmapView::paintContent(const PaintContext& context)
{
    if (context.shows(bitmap_.usedArea()))
        context.drawBitmap(bitmap_, {});
}

} // namespace rt

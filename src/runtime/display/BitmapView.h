#pragma once

#include "runtime/display/Node.h"

namespace rt {

/// Shows a bitmap, and repaints the parts of it that are drawn on.
class BitmapView : public Node
{
public:
    explicit BitmapView(Bitmap bitmap);

    const Bitmap& bitmap() const { return bitmap_; }
    void setBitmap(Bitmap bitmap);

    Rect localBounds() const override;

protected:
    void paintContent(const PaintContext& context) override;

private:
    Bitmap bitmap_;
    Subscription changes_;
};

} // namespace rt

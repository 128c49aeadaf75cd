#pragma once

#include "runtime/display/Node.h"

namespace rt {

/// Shows an image, or a part of one, stretched over a box.
class Picture : public Node
{
public:
    /// The whole image at its own size.
    explicit Picture(std::shared_ptr<const Image> image);
    /// `crop` is the part shown, and `slice` a border of it that keeps its size whatever the box.
    Picture(std::shared_ptr<const Image> image, const Rect& box, const Rect& crop, double slice);

    const std::shared_ptr<const Image>& image() const { return image_; }
    /// Resizes the box. Unlike scaling, this leaves a sliced picture's border as it is.
    void setSize(double width, double height);
    /// Holds on to its decoded pixels while it is off the stage, so that it costs nothing to bring back.
    void setKeepsPixels(bool keep) { keepsPixels_ = keep; }

    Rect localBounds() const override { return box_; }

protected:
    void paintContent(const PaintContext& context) override;
    void stageChanged() override;

private:
    std::shared_ptr<const Image> image_;
    Rect box_;
    Rect crop_;
    double slice_ = 0;
    bool keepsPixels_ = false;
    /// Keeps the cache from dropping what is on the screen.
    std::shared_ptr<const Surface> shownPixels_;
};

} // namespace rt

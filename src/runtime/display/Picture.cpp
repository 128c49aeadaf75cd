#include "runtime/display/Picture.h"

#include "runtime/display/PaintContext.h"
#include "runtime/media/PictureCache.h"

#include <algorithm>

namespace rt {
namespace {

/// In design pixels. A picture that is larger lies mostly outside the screen, and is not worth pixels of its own.
constexpr double LARGEST_SIDE = 1600;

} // namespace

Picture::Picture(std::shared_ptr<const Image> image)
    : image_(std::move(image)), box_{0, 0, image_->size().width, image_->size().height}, crop_(box_)
{
}

Picture::Picture(std::shared_ptr<const Image> image, const Rect& box, const Rect& crop, double slice)
    : image_(std::move(image)), box_(box), crop_(crop), slice_(slice)
{
}

void Picture::setSize(double width, double height)
{
    willChange();
    box_ = {box_.x, box_.y, width, height};
    shownPixels_.reset();
}

void Picture::stageChanged()
{
    if (!keepsPixels_)
        shownPixels_.reset();
}

void Picture::paintContent(const PaintContext& context)
{
    if (!context.shows(box_))
        return;

    // At rest it gets pixels of exactly its size on the screen, or in a window larger than the budget of pixels claims,
    // of its size in the largest that it claims. In motion one set, as fine as the image, serves.
    const Point kept = context.fineness;
    const Point stretch = {context.state.transform.stretch().x * kept.x, context.state.transform.stretch().y * kept.y};
    const Rect shown = Matrix::scaling(stretch.x, stretch.y).map(box_);
    const bool exact = !context.inMotion && fitsSurface(shown) &&
                       shown.width / context.density.x <= LARGEST_SIDE * kept.x &&
                       shown.height / context.density.y <= LARGEST_SIDE * kept.y;
    const Rect& area = exact || slice_ > 0 ? box_ : crop_;
    const double detail = image_->info().density * std::min(LARGEST_SIDE / std::max(area.width, area.height), 1.0);
    const Point scale = exact ? stretch : Point{detail, detail};
    const PixelSize pixels = toPixelSize(area.width * scale.x, area.height * scale.y);

    if (!shownPixels_ || shownPixels_->size() != pixels) {
        const std::uint64_t before = pictureCache().work();
        shownPixels_ = pictureCache().get(image_, {crop_, pixels, slice_, {slice_ * scale.x, slice_ * scale.y}});
        // A clip's frame that is built afresh may decode its pictures again at each turn.
        if (builtByStep() && context.composition)
            context.composition->made += pictureCache().work() - before;
    }
    context.drawSurface(*shownPixels_, shownPixels_->area(), box_);
}

} // namespace rt

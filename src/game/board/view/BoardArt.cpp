/*
 * Renders the frames of the pieces, the particle sheet and the points labels into bitmaps of one
 * density. The constructor and a change of density both run `renderPieces`, which has the strips
 * decoded before it draws the frames. The sheet and the labels are made on first request and then
 * reused. Both clips serve as shared scratch: a frame or a text is set on them and drawn at once.
 */
#include "game/board/view/BoardArt.h"

#include "game/board/rules/settings.h"
#include "runtime/display/Picture.h"
#include "runtime/display/TextField.h"
#include "runtime/media/PictureCache.h"
#include "runtime/modules/ModuleEntry.h"

#include <algorithm>

namespace game {
namespace {

/// How far into its cell the origin of a piece's art lies, before the scaling.
constexpr double PIECE_INSET = 22;

void forEachPicture(const rt::Node& node, const std::function<void(const rt::Picture&)>& visit)
{
    if (const auto* picture = dynamic_cast<const rt::Picture*>(&node))
        visit(*picture);
    if (const auto* container = dynamic_cast<const rt::Container*>(&node))
        for (const auto& child : container->children())
            forEachPicture(*child, visit);
}

} // namespace

// `labelReach_` is measured on `pointsClip_`, so it has to stay declared after it.
BoardArt::BoardArt(rt::Point density)
    : density_(density), allItemsClip_(rt::thisModule().create("allItemsClip")),
      pointsClip_(rt::thisModule().create("pointsAddedClip")), labelReach_(pointsClip_->localBounds().grown(1))
{
    renderPieces();
}

void BoardArt::setDensity(rt::Point density)
{
    // `BoardView` calls this whenever it makes a new bitmap, so an equal density must cost
    // nothing.
    if (density == density_)
        return;
    density_ = density;
    // The sheet and labels return at the new density when next asked for. References handed out
    // earlier end here.
    effectSpriteSheet_.reset();
    labels_.clear();
    renderPieces();
}

void BoardArt::renderPieces()
{
    constexpr double SCALE = settings::RENDER_SCALE_FACTOR;
    // The inset is scaled too: the origin lands 22 * 1.3 = 28.6 pixels into the 80-pixel cell.
    const rt::Matrix intoCell =
        rt::Matrix::translation(PIECE_INSET, PIECE_INSET).then(rt::Matrix::scaling(SCALE, SCALE));
    blitArray_.clear();
    decodeStrips();
    for (int frame = 1; frame <= allItemsClip_->frameCount(); ++frame) {
        // Appending in frame order puts frame n at index n - 1, where `piece` looks for it.
        rt::Bitmap& bitmap =
            blitArray_.emplace_back(rt::Size{settings::RENDER_BLOCK_SIZE, settings::RENDER_BLOCK_SIZE}, density_);
        allItemsClip_->showFrame(frame);
        allItemsClip_->drawInto(bitmap, intoCell);
    }
}

void BoardArt::decodeStrips()
{
    // The frames are parts of a few strips of art, one for each piece. The art undoes the move and the scaling into
    // the cell, so the strips are drawn at their own size.
    std::vector<rt::PictureCache::Order> strips;
    for (int frame = 1; frame <= allItemsClip_->frameCount(); ++frame) {
        allItemsClip_->showFrame(frame);
        forEachPicture(*allItemsClip_, [&](const rt::Picture& picture) {
            // Many frames share a strip, so each image is ordered only once.
            if (std::ranges::none_of(strips, [&](const auto& strip) { return strip.image == picture.image(); })) {
                const rt::Size size = picture.image()->size();
                // At density 1.5 a strip 800 wide is ordered at 1200.
                strips.push_back({picture.image(), rt::toPixelSize(size.width * density_.x, size.height * density_.y)});
            }
        });
    }
    rt::pictureCache().decodeAhead(strips);
}

const rt::Bitmap& BoardArt::effectSpriteSheet()
{
    if (!effectSpriteSheet_)
        effectSpriteSheet_.emplace(*rt::thisModule().image("board/effectSpriteSheet.png"), density_);
    return *effectSpriteSheet_;
}

const BoardArt::Label& BoardArt::label(const std::string& text)
{
    if (const auto found = labels_.find(text); found != labels_.end())
        return found->second;

    // The field is centred on the origin, and much wider than most texts.
    auto& field = pointsClip_->child<rt::TextField>("textBox");
    field.setText(text);
    const rt::Size size = field.textSize();
    // A 40 by 20 text with an outline of 2 grows by 3 on each side, to 46 by 26 from (-23, -13).
    // The intersection keeps it within `labelReach_`.
    const rt::Rect area = rt::Rect{-size.width / 2, -size.height / 2, size.width, size.height}
                              .grown(field.format().outlineWidth + 1)
                              .aligned()
                              .intersected(pointsClip_->localBounds());

    rt::Bitmap bitmap({area.width, area.height}, density_);
    // Brings the area's corner to the bitmap's origin; `corner` lets the caller undo this shift.
    pointsClip_->drawInto(bitmap, rt::Matrix::translation(-area.x, -area.y));
    return labels_.emplace(text, Label{bitmap, {area.x, area.y}}).first->second;
}

} // namespace game

/*
 * Keeps the board in one bitmap and redraws only what has changed. `show` compares the new frame
 * with the old one and adds the difference to `stale_`, and `paintContent` later redraws that area
 * through `drawFrame` and empties it. A stage change drops the bitmap, so the next paint makes a
 * new one and fills it completely.
 */
#include "game/board/view/BoardView.h"

#include "game/board/rules/settings.h"
#include "runtime/display/PaintContext.h"
#include "runtime/display/Stage.h"

#include <algorithm>

namespace game {

BoardView::BoardView() : art_(rt::stage().keptDensity()) {}

void BoardView::show(BoardFrame frame)
{
    // Must come before `frame_` is replaced, since it compares the two.
    const rt::Rect changed = changedArea(frame).intersected(localBounds());
    frame_ = std::move(frame);
    if (changed.empty())
        return;
    // Several frames may be shown between two paints, so the areas add up.
    stale_ = stale_.united(changed);
    contentChanged(changed);
}

void BoardView::clear()
{
    show({});
    art_.forgetLabels();
}

rt::Rect BoardView::localBounds() const
{
    const rt::Rect largest = settings().area();
    return {0, 0, largest.width, largest.height};
}

void BoardView::paintContent(const rt::PaintContext& context)
{
    // A new bitmap holds nothing yet, so all of it is stale, and the art has to follow its
    // density.
    if (!bitmap_ || !context.suits(*bitmap_)) {
        bitmap_ = context.createBitmap(localBounds());
        art_.setDensity(bitmap_->density());
        stale_ = localBounds();
    }
    // At density 2 the margin below is 1 design pixel, at 0.5 it is 4.
    const rt::Point density = bitmap_->density();
    // The margin takes in what the rounding to real pixels adds.
    if (!stale_.empty())
        bitmap_->redraw(std::exchange(stale_, {}).grown(2 / std::min(density.x, density.y)), [this] { drawFrame(); });
    context.drawBitmap(*bitmap_, {});
}

/// Particles and labels never keep still. Pieces mostly do, and keep their places in the list meanwhile.
rt::Rect BoardView::changedArea(const BoardFrame& next) const
{
    rt::Rect area;
    // Both directions are needed: the old frame gives the places to wipe, the new one those to
    // draw. A piece that moves adds both its squares.
    for (const auto& [frame, other] : {std::pair(&frame_, &next), std::pair(&next, &frame_)}) {
        for (std::size_t index = 0; index < frame->pieces.size(); ++index)
            if (index >= other->pieces.size() || frame->pieces[index] != other->pieces[index])
                area = area.united(frame->pieces[index].square);
        for (const ParticleSprite& particle : frame->particles)
            area = area.united(particle.reach());
        for (const pointsItem& label : frame->labels)
            area = area.united(reachOf(label));
    }
    return area;
}

rt::Rect BoardView::reachOf(const pointsItem& label) const
{
    // Uses the reach common to all labels, so no label is rendered just to be measured.
    return rt::Matrix::translation(label.xpos, label.ypos).map(art_.labelReach());
}

void BoardView::drawFrame()
{
    for (const BoardFrame::Piece& piece : frame_.pieces)
        bitmap_->copyPixels(art_.piece(piece.frame), {piece.square.x, piece.square.y});
    for (const ParticleSprite& particle : frame_.particles)
        bitmap_->draw(art_.effectSpriteSheet(), particle.cell, particle.transform(), particle.alpha);
    for (const pointsItem& label : frame_.labels) {
        const BoardArt::Label& art = art_.label(label.value);
        bitmap_->copyPixels(art.bitmap, {label.xpos + art.corner.x, label.ypos + art.corner.y}, label.alphaNum());
    }
}

} // namespace game

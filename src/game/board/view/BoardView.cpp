#include "game/board/view/BoardView.h"

#include "game/board/rules/settings.h"
#include "runtime/display/Stage.h"

namespace game {

BoardView::BoardView() : BitmapView(rt::Bitmap({settings{}.area().width, settings{}.area().height})) {}

void BoardView::show(BoardFrame frame)
{
    const rt::Rect changed = changedArea(frame).intersected(localBounds());
    frame_ = std::move(frame);
    if (changed.empty())
        return;
    stale_ = stale_.united(changed);
    contentChanged(changed);
}

void BoardView::clear()
{
    show({});
    art_.clear();
}

void BoardView::paintContent(const rt::PaintContext& context)
{
    if (const rt::Point density = rt::stage().density(); density != bitmap().density()) {
        art_.setDensity(density);
        setBitmap(rt::Bitmap(bitmap().size(), density));
        stale_ = localBounds();
    }
    if (!std::exchange(stale_, {}).empty()) {
        rt::Bitmap target = bitmap();
        target.clear();
        draw(target);
    }
    BitmapView::paintContent(context);
}

/// Particles and labels never keep still. Pieces mostly do, and keep their places in the list meanwhile.
rt::Rect BoardView::changedArea(const BoardFrame& next) const
{
    rt::Rect area;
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
    return rt::Matrix::translation(label.xpos, label.ypos).map(art_.labelReach());
}

void BoardView::draw(rt::Bitmap& bitmap)
{
    for (const BoardFrame::Piece& piece : frame_.pieces)
        bitmap.copyPixels(art_.piece(piece.frame), {piece.square.x, piece.square.y});
    for (const ParticleSprite& particle : frame_.particles)
        bitmap.draw(art_.effectSpriteSheet(), particle.cell, particle.transform(), particle.alpha);
    for (const pointsItem& label : frame_.labels) {
        const BoardArt::Label& art = art_.label(label.value);
        bitmap.copyPixels(art.bitmap, {label.xpos + art.corner.x, label.ypos + art.corner.y}, label.alphaNum());
    }
}

} // namespace game

#pragma once

#include "game/board/view/BoardArt.h"
#include "game/board/view/BoardFrame.h"
#include "runtime/display/BitmapView.h"

namespace game {

/// The board bitmap. It is told of every frame, but draws only when the window is painted.
class BoardView final : public rt::BitmapView
{
public:
    BoardView();

    const BoardFrame& frame() const { return frame_; }
    void show(BoardFrame frame);
    /// Shows nothing, and lets go of the art that was in use.
    void clear();

protected:
    void paintContent(const rt::PaintContext& context) override;

private:
    rt::Rect changedArea(const BoardFrame& next) const;
    rt::Rect reachOf(const pointsItem& label) const;
    void draw(rt::Bitmap& bitmap);

    BoardArt art_;
    BoardFrame frame_;
    /// Where the bitmap is behind `frame_`.
    rt::Rect stale_;
};

} // namespace game

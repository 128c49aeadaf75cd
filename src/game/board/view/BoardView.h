#pragma once

#include "game/board/view/BoardArt.h"
#include "game/board/view/BoardFrame.h"
#include "runtime/display/Node.h"

namespace game {

/// The board bitmap. It is told of every frame, but draws only when it is painted, and only where the frames differ.
class BoardView final : public rt::Node
{
public:
    /// Renders the art for the screen's density as it is now.
    BoardView();

    const BoardFrame& frame() const { return frame_; }
    const BoardArt& art() const { return art_; }
    void show(BoardFrame frame);
    /// Shows nothing, and lets go of the labels that were shown.
    void clear();

    /// What strays beyond this is cut off, and so are new gems until they cross the top edge.
    rt::Rect localBounds() const override;

protected:
    void paintContent(const rt::PaintContext& context) override;
    void stageChanged() override { bitmap_.reset(); }

private:
    rt::Rect changedArea(const BoardFrame& next) const;
    rt::Rect reachOf(const pointsItem& label) const;
    void drawFrame();

    BoardArt art_;
    BoardFrame frame_;
    /// As dense as the screen; made anew when that changes.
    std::optional<rt::Bitmap> bitmap_;
    /// Where the bitmap is behind `frame_`.
    rt::Rect stale_;
};

} // namespace game

#pragma once

#include "runtime/display/Clip.h"
#include "runtime/media/Bitmap.h"

#include <map>
#include <optional>

namespace game {

/// The board's art as bitmaps of one density, so that drawing a frame is only copying. Every frame of the pieces is
/// rendered up front and kept for as long as the density holds: play never draws a piece from its art.
class BoardArt
{
public:
    /// A rendered points label. `corner` is measured from the label's origin.
    struct Label
    {
        rt::Bitmap bitmap;
        rt::Point corner;
    };

    explicit BoardArt(rt::Point density);

    /// Renders everything anew, if the density is another one.
    void setDensity(rt::Point density);
    /// Forgets the labels, so that only those of one level are kept. The pieces stay.
    void forgetLabels() { labels_.clear(); }

    /// Every frame of `allItemsClip`, the first first.
    const std::vector<rt::Bitmap>& pieces() const { return blitArray_; }
    /// The frame with that number, counted from 1.
    const rt::Bitmap& piece(int frame) const { return blitArray_.at(frame - 1); }
    const rt::Bitmap& effectSpriteSheet();
    const Label& label(const std::string& text);
    /// What any label may cover, around its origin.
    rt::Rect labelReach() const { return labelReach_; }

private:
    void renderPieces();
    /// Decoding the strips that the frames are cut from is most of the work of rendering them, so they are decoded
    /// side by side on other threads, at the size at which they are drawn.
    void decodeStrips();

    rt::Point density_;
    std::shared_ptr<rt::Clip> allItemsClip_;
    std::shared_ptr<rt::Clip> pointsClip_;
    rt::Rect labelReach_;
    std::vector<rt::Bitmap> blitArray_;
    std::optional<rt::Bitmap> effectSpriteSheet_;
    std::map<std::string, Label> labels_;
};

} // namespace game

#pragma once

#include "runtime/display/Clip.h"
#include "runtime/media/Bitmap.h"

#include <map>
#include <optional>

namespace game {

/// The board's art as bitmaps of one density, so that drawing a frame is only copying. Each is rendered when it is
/// first needed: a level shows a fraction of the pieces' frames.
class BoardArt
{
public:
    /// A rendered points label. `corner` is measured from the label's origin.
    struct Label
    {
        rt::Bitmap bitmap;
        rt::Point corner;
    };

    BoardArt();

    /// Forgets what was rendered for another density.
    void setDensity(rt::Point density);
    /// Forgets the pieces and labels, so that only those of one level are kept.
    void clear();

    const rt::Bitmap& piece(int frame);
    const rt::Bitmap& effectSpriteSheet();
    const Label& label(const std::string& text);
    /// What any label may cover, around its origin.
    rt::Rect labelReach() const { return labelReach_; }

private:
    rt::Point density_{1, 1};
    std::shared_ptr<rt::Clip> allItemsClip_;
    std::shared_ptr<rt::Clip> pointsClip_;
    rt::Rect labelReach_;
    std::map<int, rt::Bitmap> blitArray_;
    std::optional<rt::Bitmap> effectSpriteSheet_;
    std::map<std::string, Label> labels_;
};

} // namespace game

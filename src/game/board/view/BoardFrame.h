#pragma once

#include "game/board/view/pointsItem.h"
#include "game/effect/particleClass.h"

#include <vector>

namespace game {

/// All that the board shows in one frame, each list from back to front.
struct BoardFrame
{
    struct Piece
    {
        /// A frame of the pieces' art.
        int frame = 0;
        /// The square that it covers, in board pixels.
        rt::Rect square;

        bool operator==(const Piece&) const = default;
    };

    std::vector<Piece> pieces;
    std::vector<ParticleSprite> particles;
    std::vector<pointsItem> labels;
};

} // namespace game

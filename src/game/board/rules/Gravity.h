#pragma once

#include "game/board/rules/Board.h"

namespace game {

/// What one frame of movement did.
struct Movement
{
    bool anyMoved = false;
    /// A piece lost its support in this very frame, after its own turn to move.
    bool anyUndermined = false;
};

/// One frame: drops the destroyed pieces, eases those that swap, and lets the rest fall by half a cell.
Movement movePieces(Board& board);

/// Puts new gems above the empty cells of a settled board, so that those of a column land together.
void refill(Board& board);

} // namespace game

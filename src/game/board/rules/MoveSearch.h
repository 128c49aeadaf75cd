#pragma once

#include "game/board/rules/Board.h"

namespace game {

/// The piece to hint at: the last power-up in reading order, or else the leftmost piece that can move into a run in
/// the lowest row that has one. Null when the board has no move.
ObjectClass* findHintPiece(const Board& board);

} // namespace game

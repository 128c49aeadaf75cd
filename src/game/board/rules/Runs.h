#pragma once

#include "game/board/rules/Board.h"

#include <vector>

namespace game {

/// Three or more matching pieces in a line, from the left or from the top.
using Run = std::vector<ObjectClass*>;

/// The runs in the order in which they score: those of the rows, then what the rest make in the columns.
std::vector<Run> findRuns(const Board& board);

} // namespace game

#pragma once

#include "game/board/rules/Board.h"

#include <vector>

namespace game {

/// Puts a power-up of any kind into a cell, and makes the board tremble.
void generatePowerUp(Board& board, Cell cell);

/// The cells that a power-up clears, in the order in which it does. Its own may be among them.
std::vector<Cell> blastArea(const settings& grid, const ObjectClass& powerUp);

} // namespace game

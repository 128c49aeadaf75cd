/*
 * Looks for the piece to hint at, taking a power-up without trying any move. Otherwise it copies
 * the board into letters and tries exchanges there, so the pieces themselves are never touched.
 */
#include "game/board/rules/MoveSearch.h"

#include "game/board/rules/SymbolGrid.h"

#include <algorithm>

namespace game {
namespace {

ObjectClass* lastPowerUp(const Board& board)
{
    ObjectClass* last = nullptr;
    // Cells come row by row from the top, so each later find replaces the one before.
    for (const Cell cell : board.grid.cells())
        if (ObjectClass* piece = board.findItemAtLoc(cell); piece && piece->isPowerUp())
            last = piece;
    return last;
}

/// Only the first run on the board is looked at, and it must be of the letter that moved.
bool canMoveIntoRun(SymbolGrid& symbols, const settings& grid, Cell cell)
{
    const char letter = symbols[cell];
    return letter != SymbolGrid::EMPTY && std::ranges::any_of(NEIGHBOURS, [&](Cell step) {
               return grid.contains(cell + step) && symbols.checkMoves(cell, cell + step) == letter;
           });
}

} // namespace

ObjectClass* findHintPiece(const Board& board)
{
    if (ObjectClass* powerUp = lastPowerUp(board))
        return powerUp;

    // One copy serves the whole search, because checkMoves undoes each exchange it tries.
    SymbolGrid symbols(board);
    for (int row = board.grid.GRID_Y_SIZE - 1; row >= 0; --row)
        for (int column = 0; column < board.grid.GRID_X_SIZE; ++column)
            if (canMoveIntoRun(symbols, board.grid, {column, row}))
                return board.findItemAtLoc({column, row});
    return nullptr;
}

} // namespace game

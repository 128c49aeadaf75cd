#pragma once

#include "game/board/rules/SymbolGrid.h"

#include <string>
#include <vector>

namespace test {

/// A board as text, one row a line: A to I are gems, M to P the row, column, ring and diagonal power-ups, x is empty.
using Layout = std::vector<std::string>;

inline game::Board boardOf(const Layout& rows)
{
    using game::settings;
    game::Board board{settings::centred(static_cast<int>(rows[0].size()), static_cast<int>(rows.size())), 9};
    for (const game::Cell cell : board.grid.cells()) {
        const char letter = rows[cell.row][cell.column];
        if (letter == game::SymbolGrid::EMPTY)
            continue;
        const bool gem = letter < 'M';
        board.objectArray.push_back(std::make_shared<game::ObjectClass>(
            cell, settings::centreOf(cell), gem ? settings::GEM : settings::Kind(letter - 'A'),
            gem ? letter - 'A' : 0));
    }
    return board;
}

inline Layout layoutOf(const game::Board& board)
{
    Layout rows(board.grid.GRID_Y_SIZE);
    game::SymbolGrid symbols(board);
    for (const game::Cell cell : board.grid.cells())
        rows[cell.row] += symbols[cell];
    return rows;
}

} // namespace test

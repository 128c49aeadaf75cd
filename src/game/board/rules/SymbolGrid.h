#pragma once

#include "game/board/rules/Board.h"

#include <optional>
#include <string>

namespace game {

/// A board as one letter a cell, equal for pieces that match: cheap to search, and to try moves on.
class SymbolGrid
{
public:
    static constexpr char EMPTY = 'x';

    /// Cells in a line.
    struct Line
    {
        Cell first;
        Cell step;
        int length = 0;

        Cell operator[](int index) const { return {first.column + index * step.column, first.row + index * step.row}; }
    };

    explicit SymbolGrid(const Board& board);

    char& operator[](Cell cell) { return allGridArray_[indexOf(cell)]; }

    /// The first run of three or more, looking along the rows from the top and then down the columns from the left.
    std::optional<Line> firstRun() const;
    /// The letter of the first run that there would be with two cells exchanged; `EMPTY` when there would be none.
    char checkMoves(Cell from, Cell to);

private:
    int indexOf(Cell cell) const { return cell.row * columns_ + cell.column; }
    /// The first run on one row or column.
    std::optional<Line> checkForAvailableMoves(const Line& line) const;

    int columns_;
    int rows_;
    std::string allGridArray_;
};

} // namespace game

/*
 * Finds runs on a string that holds the board row by row. Rows and columns share one search, which
 * differs only in its stride, and a move is tested by exchanging two letters in place, searching,
 * and exchanging them back.
 */
#include "game/board/rules/SymbolGrid.h"

#include <utility>

namespace game {
namespace {

constexpr int SHORTEST_RUN = 3;

/// The kinds of power-ups begin beyond the last colour, so a gem never matches one.
char letterOf(const ObjectClass* piece)
{
    return piece ? static_cast<char>('A' + (piece->isPowerUp() ? piece->_type : piece->_subtype)) : SymbolGrid::EMPTY;
}

} // namespace

SymbolGrid::SymbolGrid(const Board& board) : columns_(board.grid.GRID_X_SIZE), rows_(board.grid.GRID_Y_SIZE)
{
    // The order of cells() must match indexOf, which expects whole rows from the top.
    for (const Cell cell : board.grid.cells())
        allGridArray_ += letterOf(board.findItemAtLoc(cell));
}

std::optional<SymbolGrid::Line> SymbolGrid::firstRun() const
{
    for (int row = 0; row < rows_; ++row)
        if (const auto run = checkForAvailableMoves({{0, row}, {1, 0}, columns_}))
            return run;
    for (int column = 0; column < columns_; ++column)
        if (const auto run = checkForAvailableMoves({{column, 0}, {0, 1}, rows_}))
            return run;
    return std::nullopt;
}

char SymbolGrid::checkMoves(Cell from, Cell to)
{
    SymbolGrid& grid = *this;
    std::swap(grid[from], grid[to]);
    const std::optional<Line> run = firstRun();
    // Read before the exchange is undone, since the run exists only in the changed grid.
    const char letter = run ? grid[run->first] : EMPTY;
    std::swap(grid[from], grid[to]);
    return letter;
}

std::optional<SymbolGrid::Line> SymbolGrid::checkForAvailableMoves(const Line& line) const
{
    const char* letters = &allGridArray_[indexOf(line.first)];
    // A step turned into an index is the distance between neighbours: 1 along a row, and the
    // number of columns down a column.
    const int stride = indexOf(line.step);
    // Each pass takes one stretch of equal letters and jumps past it. In AABBBC, the stretches are
    // 0 to 2 and then 2 to 5, so the result starts at 2 with length 3. Empty stretches are passed
    // over, however long.
    for (int start = 0, end = 0; start < line.length; start = end) {
        const char letter = letters[start * stride];
        while (end < line.length && letters[end * stride] == letter)
            ++end;
        if (letter != EMPTY && end - start >= SHORTEST_RUN)
            return Line{line[start], line.step, end - start};
    }
    return std::nullopt;
}

} // namespace game

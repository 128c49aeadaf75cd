/*
 * Converts between cells and pixels in two systems. centreOf gives board pixels, counted from the
 * grid's own corner, while area, cornerOf and cellAt include the offsets that centre the grid on
 * the screen.
 */
#include "game/board/rules/settings.h"

namespace game {
namespace {

constexpr double SIDE = settings::RENDER_BLOCK_SIZE;

} // namespace

settings settings::centred(int columns, int rows)
{
    return {columns, rows, (SCREEN_WIDTH - columns * RENDER_BLOCK_SIZE) / 2,
            (SCREEN_HEIGHT - rows * RENDER_BLOCK_SIZE) / 2};
}

rt::Point settings::centreOf(Cell cell)
{
    return {cell.column * SIDE + RENDER_BLOCK_HALF_SIZE, cell.row * SIDE + RENDER_BLOCK_HALF_SIZE};
}

bool settings::contains(Cell cell) const
{
    return cell.column >= 0 && cell.column < GRID_X_SIZE && cell.row >= 0 && cell.row < GRID_Y_SIZE;
}

std::vector<Cell> settings::cells() const
{
    std::vector<Cell> all;
    // Row by row from the top: the letter grid and the search for the last power-up depend on this
    // order.
    for (int row = 0; row < GRID_Y_SIZE; ++row)
        for (int column = 0; column < GRID_X_SIZE; ++column)
            all.push_back({column, row});
    return all;
}

rt::Rect settings::area() const
{
    const rt::Point corner = cornerOf({0, 0});
    return {corner.x, corner.y, GRID_X_SIZE * SIDE, GRID_Y_SIZE * SIDE};
}

rt::Point settings::cornerOf(Cell cell) const
{
    return {GAME_X_OFFSET + cell.column * SIDE, GAME_Y_OFFSET + cell.row * SIDE};
}

std::optional<Cell> settings::cellAt(rt::Point point) const
{
    const rt::Rect board = area();
    // Points on the left or top edge count as outside. Past this check both differences are
    // positive, so the casts round down: 2.5 blocks from the left is column 2.
    if (!board.contains(point) || point.x == board.x || point.y == board.y)
        return std::nullopt;
    return Cell{static_cast<int>((point.x - board.x) / SIDE), static_cast<int>((point.y - board.y) / SIDE)};
}

} // namespace game

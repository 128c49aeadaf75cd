#include "game/board/rules/Gravity.h"

#include <cmath>

namespace game {
namespace {

constexpr Cell DOWN{0, 1};
constexpr double SWAP_EASING = 0.7;

/// False when it has arrived, which does not count as moving.
bool easeSwap(ObjectClass& piece)
{
    const double across = piece._targetx - piece._ix;
    const double down = piece._targety - piece._iy;
    piece.swapping = std::abs(across) >= 1 || std::abs(down) >= 1;
    piece._ix = piece.swapping ? piece._ix + across * SWAP_EASING : piece._targetx;
    piece._iy = piece.swapping ? piece._iy + down * SWAP_EASING : piece._targety;
    return piece.swapping;
}

void fall(ObjectClass& piece)
{
    const double landing = settings::centreOf(piece.cell() + DOWN).y;
    piece._iy += settings::RENDER_BLOCK_HALF_SIZE;
    if (piece._iy >= landing) {
        piece._iy = landing;
        ++piece._basey;
        piece.falling = false;
    }
}

/// True when a resting piece finds nothing below it.
bool startFalling(const Board& board, ObjectClass& piece)
{
    if (piece.falling || piece._basey == board.grid.GRID_Y_SIZE - 1 || board.findItemAtLoc(piece.cell() + DOWN))
        return false;
    piece.falling = true;
    return true;
}

/// True when the piece counts as moving.
bool movePiece(const Board& board, ObjectClass& piece)
{
    if (piece.swapping)
        return easeSwap(piece);
    if (!piece.falling)
        return startFalling(board, piece);
    fall(piece);
    return true;
}

} // namespace

Movement movePieces(Board& board)
{
    auto& pieces = board.objectArray;
    std::erase_if(pieces, [](const auto& piece) { return piece->destroy; });

    Movement movement;
    for (std::size_t index = pieces.size(); index-- > 0;)
        movement.anyMoved |= movePiece(board, *pieces[index]);
    for (const auto& piece : pieces)
        movement.anyUndermined |= startFalling(board, *piece);
    movement.anyMoved |= movement.anyUndermined;
    return movement;
}

void refill(Board& board)
{
    for (int column = 0; column < board.grid.GRID_X_SIZE; ++column) {
        std::vector<int> emptyRows;
        for (int row = board.grid.GRID_Y_SIZE - 1; row >= 0; --row)
            if (!board.findItemAtLoc({column, row}))
                emptyRows.push_back(row);

        // Each claims the cell above its own, so that its first fall, however long, ends where it belongs.
        rt::Point start{settings::centreOf({column, 0}).x, 0};
        for (const int row : emptyRows) {
            start.y -= settings::RENDER_BLOCK_SIZE;
            board.createObject({column, row - 1}, start, settings::GEM).falling = true;
        }
    }
}

} // namespace game

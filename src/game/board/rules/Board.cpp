/*
 * Keeps the pieces as a flat list in order of creation. Each piece carries its own cell, so moving
 * one needs no change here, and a lookup is a search through the list.
 */
#include "game/board/rules/Board.h"

#include "game/board/rules/Chance.h"

namespace game {

Board Board::filled(const settings& grid, int gemRange)
{
    Board board{grid, gemRange};
    for (const Cell cell : grid.cells())
        board.createObject(cell, settings::centreOf(cell), settings::GEM);
    return board;
}

ObjectClass& Board::createObject(Cell cell, rt::Point position, settings::Kind kind)
{
    const int colour = kind == settings::GEM ? randomBelow(gemRange) : 0;
    return *objectArray.emplace_back(std::make_shared<ObjectClass>(cell, position, kind, colour));
}

ObjectClass* Board::findItemAtLoc(Cell cell) const
{
    // Searched from the newest back, past destroyed pieces, which stay listed until the next
    // movement step. A power-up put where a gem was just cleared is therefore the one found.
    for (std::size_t index = objectArray.size(); index-- > 0;) {
        ObjectClass* piece = objectArray[index].get();
        if (piece->_basex == cell.column && piece->_basey == cell.row && !piece->destroy)
            return piece;
    }
    return nullptr;
}

void Board::resetAnimations()
{
    for (const auto& piece : objectArray)
        piece->resetAnimation();
}

} // namespace game

/*
 * Creates power-ups and works out which cells they clear. The area is only computed here; the
 * caller decides what happens to the pieces in it.
 */
#include "game/board/rules/PowerUps.h"

#include "game/board/rules/Chance.h"

namespace game {

void generatePowerUp(Board& board, Cell cell)
{
    // Pieces still waiting above the top edge stay still, and so does the new power-up, which is
    // added after this loop.
    for (const auto& piece : board.objectArray)
        if (piece->_iy > 0)
            piece->shake = rt::random() * 10;
    // Relies on the power-up kinds having consecutive values.
    const int kind = settings::POWERUP_HORIZONTAL_EXPLODE + randomBelow(settings::POWERUP_KINDS);
    board.createObject(cell, settings::centreOf(cell), static_cast<settings::Kind>(kind));
}

std::vector<Cell> blastArea(const settings& grid, const ObjectClass& powerUp)
{
    const Cell origin = powerUp.cell();
    std::vector<Cell> area;
    const auto addRay = [&](Cell cell, Cell step) {
        for (; grid.contains(cell); cell = cell + step)
            area.push_back(cell);
    };

    switch (powerUp._type) {
    case settings::POWERUP_HORIZONTAL_EXPLODE:
        addRay({0, origin.row}, {1, 0});
        break;
    case settings::POWERUP_VERTICAL_EXPLODE:
        addRay({origin.column, 0}, {0, 1});
        break;
    case settings::POWERUP_SQUARE_EXPLODE:
        for (const Cell step : NEIGHBOURS)
            if (grid.contains(origin + step))
                area.push_back(origin + step);
        break;
    case settings::POWERUP_X_EXPLODE:
        // Starts one step out, so its own cell is left out. From column 1, row 1 of a 5 by 5 grid,
        // the first ray clears (2,2), (3,3) and (4,4), and the others one cell each.
        for (const Cell step : {Cell{1, 1}, Cell{-1, -1}, Cell{-1, 1}, Cell{1, -1}})
            addRay(origin + step, step);
        break;
    case settings::GEM:
        break;
    }
    return area;
}

} // namespace game

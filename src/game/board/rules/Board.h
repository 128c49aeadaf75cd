#pragma once

#include "game/board/rules/ObjectClass.h"

#include <memory>
#include <vector>

namespace game {

/// The pieces of one level on their grid.
struct Board
{
    /// A gem in each cell, of any colour. Runs that this happens to make stay until the first match test.
    static Board filled(const settings& grid, int gemRange);

    /// Adds a piece. A gem gets one of the level's colours at random.
    ObjectClass& createObject(Cell cell, rt::Point position, settings::Kind kind);
    /// The newest piece of that cell that is still in play, or null.
    ObjectClass* findItemAtLoc(Cell cell) const;
    void resetAnimations();

    settings grid;
    /// The number of gem colours.
    int gemRange = 0;
    /// The oldest first.
    std::vector<std::shared_ptr<ObjectClass>> objectArray;
};

} // namespace game

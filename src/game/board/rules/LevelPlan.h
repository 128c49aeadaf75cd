#pragma once

#include "game/board/rules/settings.h"

namespace game {

/// All that makes a level. No level is stored: each follows from its number.
struct LevelPlan
{
    static LevelPlan of(int level);

    settings grid;
    int colours = 0;
    int pointsNeeded = 0;
};

} // namespace game

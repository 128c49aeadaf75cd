#pragma once

#include "game/board/rules/settings.h"

namespace game {

inline constexpr int LAST_LEVEL = 160;

/// Which of the sixteen locations, from 1, a level is played in.
constexpr int locationOf(int level)
{
    return (level + 9) / 10;
}

/// All that makes a level. No level is stored: each follows from its number.
struct LevelPlan
{
    static LevelPlan of(int level);

    settings grid;
    int colours = 0;
    int pointsNeeded = 0;
};

} // namespace game

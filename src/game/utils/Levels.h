#pragma once

namespace game {

/// Levels and locations both count from 1.
inline constexpr int LEVEL_COUNT = 160;
inline constexpr int LEVELS_PER_LOCATION = 10;
inline constexpr int LOCATION_COUNT = LEVEL_COUNT / LEVELS_PER_LOCATION;
inline constexpr int MOST_STARS = 3;

constexpr int locationOf(int level)
{
    return (level - 1) / LEVELS_PER_LOCATION + 1;
}

} // namespace game

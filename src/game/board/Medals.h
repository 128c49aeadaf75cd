#pragma once

#include "runtime/data/Value.h"

#include <array>
#include <string_view>

namespace game {

/// A medal is a flag that is set once, or a counter that earns it at a threshold.
struct Medal
{
    /// Its key in the saved store, and its achievement id for the host.
    std::string_view key;
    /// 0 for a flag.
    int threshold = 0;

    rt::Value firstRunValue() const { return threshold > 0 ? rt::Value(0) : rt::Value(false); }
    bool isEarned(const rt::Value& saved) const
    {
        return threshold > 0 ? saved.number().value_or(0) >= threshold : saved.isTrue();
    }
};

namespace medals {

inline constexpr Medal LEVEL_1{"achievement1"};
/// Leaving a running level breaks the streak.
inline constexpr Medal LEVELS_IN_A_ROW{"achievement2", 10};
inline constexpr Medal LEVEL_40{"achievement3"};
inline constexpr Medal LEVEL_80{"achievement4"};
inline constexpr Medal LEVEL_120{"achievement5"};
inline constexpr Medal LEVEL_160{"achievement6"};
inline constexpr Medal ONE_STAR_LEVELS{"achievement7", 160};
inline constexpr Medal TWO_STAR_LEVELS{"achievement8", 160};
inline constexpr Medal THREE_STAR_LEVELS{"achievement9", 160};
inline constexpr Medal COMPLETIONS{"achievement10", 200};
inline constexpr Medal SWAPS{"achievement11", 4000};
inline constexpr Medal FIRST_POWER_UP{"achievement12"};
inline constexpr Medal EVERY_POWER_UP{"achievement13"};
inline constexpr Medal CHAINED_POWER_UPS{"achievement14", 100};
inline constexpr Medal LEVELS_WITHOUT_HINT{"achievement15", 50};
inline constexpr Medal TEN_MILLION_POINTS{"achievement16"};

/// In the order of the medals screen.
inline constexpr std::array ALL{
    LEVEL_1,
    LEVELS_IN_A_ROW,
    LEVEL_40,
    LEVEL_80,
    LEVEL_120,
    LEVEL_160,
    ONE_STAR_LEVELS,
    TWO_STAR_LEVELS,
    THREE_STAR_LEVELS,
    COMPLETIONS,
    SWAPS,
    FIRST_POWER_UP,
    EVERY_POWER_UP,
    CHAINED_POWER_UPS,
    LEVELS_WITHOUT_HINT,
    TEN_MILLION_POINTS,
};

} // namespace medals
} // namespace game

#pragma once

#include "runtime/base/Random.h"

namespace game {

/// One of 0 to `count` - 1, from the general random source.
inline int randomBelow(int count)
{
    return static_cast<int>(rt::random() * count);
}

/// True with that probability.
inline bool chance(double probability)
{
    return rt::random() < probability;
}

} // namespace game

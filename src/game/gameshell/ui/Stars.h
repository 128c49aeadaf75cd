#pragma once

#include "runtime/display/Container.h"

namespace game {

/// Shows the first `count` of the children `star1` to `star3`. A count that no level can earn shows none.
void showStars(rt::Container& holder, int count);

} // namespace game

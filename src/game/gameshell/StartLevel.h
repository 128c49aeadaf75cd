#pragma once

#include "runtime/events/Callback.h"

namespace game {

/// Leaves the present screen for a level, which is remembered as the one last started before `beforeStart` runs.
void startLevel(int level, const rt::Action& beforeStart = {});

} // namespace game

#pragma once

namespace game {

/// Leaves the present screen for a level, which is remembered as the one last started.
void startLevel(int level);

} // namespace game

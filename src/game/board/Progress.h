#pragma once

#include "game/board/rules/settings.h"

/// What play leaves in the saved store: unlocked levels, stars and medals. A medal that is earned on the way is
/// announced to the shell and granted through the host.
namespace game::progress {

void recordSwap();
void recordScore(int score);

/// Before and after a power-up clears its area.
void recordFiring(settings::Kind kind);
void recordFiringDone();
/// A power-up was set off by another.
void recordChainedFiring();

/// The medals that come before the news of a completed level.
void recordLevelMedals(int level, bool hintShowed);
/// What comes after its bonus: the next level, the count of completions and the stars.
void recordLevelResult(int level, int stars);
void unlockLevelAfter(int level);

} // namespace game::progress

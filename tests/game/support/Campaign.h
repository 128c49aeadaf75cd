#pragma once

#include "game/support/BoardPlayer.h"
#include "game/support/GameHarness.h"
#include "game/utils/Levels.h"

namespace test {

/// Plays from level 1, which must be on the screen, to the end of the last level. Nothing is painted meanwhile.
inline void playCampaign(GameHarness& game, BoardPlayer& player)
{
    for (int level = 1; level <= game::LEVEL_COUNT; ++level) {
        if (level > 1)
            game.click("continueBtn");
        if (player.controller().level != level)
            throw std::runtime_error("level " + std::to_string(level) + " has not started");
        player.winLevel();
        game.sounds.clear();
    }
}

} // namespace test

#pragma once

namespace game {

struct ParticleSettings
{
    /// What the board asks for.
    enum Effect { PARTICLE_GEM_EXPLODE = 1, PARTICLE_GEM_HIGHLIGHT = 2, PARTICLE_GEM_END_LEVEL_EXPLODE = 4 };

    /// What effects are made of: `P_GEM_EXPLODE` is a falling splinter in a gem's colour, and `P_WANDERING` a drifting
    /// spark. The other ids are reserved.
    enum Kind {
        P_GEM_EXPLODE,
        P_ELECTRICAL,
        P_WANDERING_LINE,
        P_LINE,
        P_FALLING,
        P_WANDERING,
        P_GROWING,
        P_WHITE_SMOKE,
        P_BLACK_SMOKE,
        P_BLUE_FLASH,
        P_FLASH,
        P_FLICKER,
        P_BLOCKS,
        P_E_BLOCKS
    };
};

} // namespace game

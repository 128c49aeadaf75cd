#pragma once

namespace game {

struct ParticleSettings
{
    /// What the board asks for.
    enum Effect { PARTICLE_GEM_EXPLODE = 1, PARTICLE_GEM_HIGHLIGHT = 2, PARTICLE_GEM_END_LEVEL_EXPLODE = 4 };

    /// What effects are made of: a falling splinter in a gem's colour, and a drifting spark.
    enum Kind { P_GEM_EXPLODE = 0, P_WANDERING = 5 };
};

} // namespace game

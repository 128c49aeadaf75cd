#pragma once

#include "game/effect/particleClass.h"
#include "runtime/base/Singleton.h"

#include <vector>

namespace game {

/// The live particles. It says what is to be drawn and leaves the pixels to the renderer.
class particleManagerClass : public rt::Singleton<particleManagerClass>
{
public:
    /// `subtype` is the colour of a `P_GEM_EXPLODE`.
    void createParticles(int x, int y, int amount, ParticleSettings::Kind kind, int subtype = 0);
    /// One frame: drops the dead, moves the rest and appends them to `target`, the oldest last and so on top.
    void manageParticles(std::vector<ParticleSprite>& target);
    void killAllParticles() { particles_.clear(); }

private:
    std::vector<particleClass> particles_;
};

} // namespace game

/*
 * Holds the live particles in order of creation, gives each its picture on the sheet and moves
 * them once per frame.
 */
#include "game/effect/particleManagerClass.h"

namespace game {
namespace {

/// The sheet has a splinter for each colour down its first column, and one spark.
rt::Rect sheetCell(ParticleSettings::Kind kind, int colour)
{
    constexpr double SIDE = 10;
    // Colour 3 is the cell at (0, 30). A spark ignores the colour.
    return kind == ParticleSettings::P_GEM_EXPLODE ? rt::Rect{0, SIDE * colour, SIDE, SIDE}
                                                   : rt::Rect{30, 60, SIDE, SIDE};
}

} // namespace

void particleManagerClass::createParticles(int x, int y, int amount, ParticleSettings::Kind kind, int subtype)
{
    for (int made = 0; made < amount; ++made)
        particles_.emplace_back(x, y, kind, sheetCell(kind, subtype));
}

void particleManagerClass::manageParticles(std::vector<ParticleSprite>& target)
{
    // The dead go before the move, so a particle that dies in `moveit` below is still handed out
    // once and dropped in the next frame.
    std::erase_if(particles_, [](const particleClass& particle) { return !particle.alive(); });
    target.reserve(target.size() + particles_.size());
    for (auto particle = particles_.rbegin(); particle != particles_.rend(); ++particle) {
        particle->moveit();
        target.push_back(particle->sprite());
    }
}

} // namespace game

#pragma once

#include "game/board/rules/Runs.h"
#include "game/board/view/RenderManager.h"

#include <cstdint>

namespace game {

/// Clears runs and blasted gems, with their points, labels, particles and sounds.
class Scoring
{
public:
    /// `restartHint` is called when a cascade grows long.
    Scoring(Board& board, RenderManager& renderer, rt::Action restartHint);

    void startLevel(int pointsNeeded);
    bool targetReached() const { return levelPoints >= levelPointsNeeded; }

    /// Clears the runs of one match test. Each of four or more leaves a power-up in one of its cells.
    void scoreRuns(const std::vector<Run>& runs);
    /// Clears a power-up's area. Other power-ups in it go off at once.
    void activatePowerUp(ObjectClass& powerUp);
    void addPoints(std::int64_t points);

    /// The total of this run of the game. It stops at the largest value that it can hold.
    int score;
    int levelPoints = 0;
    int levelPointsNeeded = 0;
    /// Grows with each run, through cascades and even into the next level, until the player ends a drag.
    int scoreMultiplier = 1;

private:
    void scoreRun(const Run& run);
    void praise();
    void generateParticleExplosion(const ObjectClass& piece);
    void displayPoints(const ObjectClass& piece, std::int64_t points);
    void updateHUD();

    Board& board_;
    RenderManager& renderer_;
    rt::Action restartHint_;
};

} // namespace game

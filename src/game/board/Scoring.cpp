/*
 * Turns matched runs and fired power-ups into points, and marks the pieces they clear. Both paths
 * end in addPoints, which raises the game's total and the level's points together, refreshes the
 * display and reports the total to the saved progress. Cleared pieces are only flagged here and
 * stay in the board's list until the next movement step, so lookups made in between must skip
 * them.
 */
#include "game/board/Scoring.h"

#include "game/board/Progress.h"
#include "game/board/rules/Chance.h"
#include "game/board/rules/PowerUps.h"
#include "game/media/soundManager.h"
#include "game/utils/CoreDataManager.h"
#include "game/utils/commaNumber.h"

#include <algorithm>
#include <limits>

namespace game {
namespace {

constexpr int RUN_POINTS = 110;
constexpr int BLASTED_GEM_POINTS = 350;
constexpr int POWER_UP_RUN = 4;
constexpr int EFFECTS_PER_PIECE = 10;

constexpr int FIRST_PRAISED_MULTIPLIER = 3;
constexpr std::array PRAISE{"Good work!", "Nice turn!", "Amazing!", "So awesome!", "Crazy!", "Holy Gem!"};

int saturatedSum(int total, std::int64_t points)
{
    // Added in 64 bits and then capped, so the sum cannot wrap: 2,147,483,000 plus 990 gives
    // 2,147,483,647.
    return static_cast<int>(std::min<std::int64_t>(total + points, std::numeric_limits<int>::max()));
}

} // namespace

Scoring::Scoring(Board& board, RenderManager& renderer, rt::Action restartHint)
    : score(CoreDataManager::getInstance()->score), board_(board), renderer_(renderer),
      restartHint_(std::move(restartHint))
{
}

void Scoring::startLevel(int pointsNeeded)
{
    // The total and the multiplier carry over. The target has to be above zero and set before the
    // display is updated, because updateHUD divides by it.
    levelPoints = 0;
    levelPointsNeeded = pointsNeeded;
    updateHUD();
}

void Scoring::scoreRuns(const std::vector<Run>& runs)
{
    std::vector<Cell> powerUpGenArray;
    for (const Run& run : runs) {
        const int length = static_cast<int>(run.size());
        // The cell is copied now, while the power-up itself waits until each run of this test is
        // scored.
        if (length >= POWER_UP_RUN)
            powerUpGenArray.push_back(run[randomBelow(length)]->cell());
        scoreRun(run);
    }
    for (const Cell cell : powerUpGenArray) {
        soundManager::playSound("powerUp.wav");
        generatePowerUp(board_, cell);
    }
}

void Scoring::activatePowerUp(ObjectClass& powerUp)
{
    soundManager::playSound("powerUp_activated.wav");
    // Flagged before its area is walked, because a row or column blast includes its own cell and
    // two power-ups can lie in each other's area. The lookup skips flagged pieces, so each fires
    // once and the recursion ends.
    powerUp.destroy = true;
    progress::recordFiring(powerUp._type);

    for (const Cell cell : blastArea(board_.grid, powerUp)) {
        ObjectClass* piece = board_.findItemAtLoc(cell);
        if (!piece)
            continue;
        if (piece->isPowerUp()) {
            activatePowerUp(*piece);
            progress::recordChainedFiring();
        } else {
            generateParticleExplosion(*piece);
            addPoints(BLASTED_GEM_POINTS);
            displayPoints(*piece, BLASTED_GEM_POINTS);
            piece->destroy = true;
        }
    }
    progress::recordFiringDone();
}

void Scoring::addPoints(std::int64_t points)
{
    soundManager::playSound(chance(0.5) ? "points1.wav" : "points2.wav");
    score = saturatedSum(score, points);
    levelPoints = saturatedSum(levelPoints, points);
    updateHUD();
    progress::recordScore(score);
}

void Scoring::scoreRun(const Run& run)
{
    // The length counts squared: three gems at multiplier 1 give 3 * 3 * 110 = 990, and four at
    // multiplier 2 give 3520. The praise comes before the increment, so it goes by the same
    // multiplier as the points.
    const std::int64_t points = std::ssize(run) * std::ssize(run) * RUN_POINTS * scoreMultiplier;
    praise();
    ++scoreMultiplier;
    addPoints(points);

    // The second piece always exists, since a run has at least three.
    displayPoints(*run[1], points);
    for (auto member = run.rbegin(); member != run.rend(); ++member) {
        generateParticleExplosion(**member);
        (*member)->destroy = true;
    }
}

void Scoring::praise()
{
    // Multiplier 3 gives index 0, the first message, without restarting the hint. Multipliers 4 to
    // 8 also restart it, and from 9 on nothing happens here.
    const int index = scoreMultiplier - FIRST_PRAISED_MULTIPLIER;
    if (index < 0 || index >= std::ssize(PRAISE))
        return;
    renderer_.displayMsg(PRAISE[index]);
    soundManager::playSound("banner.wav");
    if (index > 0)
        restartHint_();
}

void Scoring::generateParticleExplosion(const ObjectClass& piece)
{
    for (int effect = 0; effect < EFFECTS_PER_PIECE; ++effect)
        renderer_.particleEffect(ParticleSettings::PARTICLE_GEM_EXPLODE, piece);
}

void Scoring::displayPoints(const ObjectClass& piece, std::int64_t points)
{
    renderer_.displayPoints(piece._ix, piece._iy, commaNumber::processNumber(points));
}

void Scoring::updateHUD()
{
    renderer_.updateHUD(score, std::min(1.0, static_cast<double>(levelPoints) / levelPointsNeeded));
}

} // namespace game

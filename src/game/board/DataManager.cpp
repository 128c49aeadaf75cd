/*
 * Runs a level from its setup to the emptying of the board. In each active frame the loop calls
 * `Update`, then, as its state asks, `fillEmptyGaps`, `testForMatches`, `findAvailableMove` or
 * `destroyGem`. A swap or a power-up changes the state, pieces fall and are tested until no run is
 * left, and then play resumes or the level completes. `gameIsRunning` guards both the hint timer
 * and the completion, so it is set before a level is set up and cleared before one is wound down.
 */
#include "game/board/DataManager.h"

#include "game/board/Progress.h"
#include "game/board/mirebloomEvents.h"
#include "game/board/rules/Chance.h"
#include "game/board/rules/Gravity.h"
#include "game/board/rules/LevelPlan.h"
#include "game/board/rules/MoveSearch.h"
#include "game/events/Broadcaster.h"
#include "game/events/GameShellEvents.h"
#include "game/events/GeneralEvents.h"
#include "game/events/PlayingLoopEvent.h"
#include "game/media/soundManager.h"
#include "game/utils/CoreDataManager.h"
#include "runtime/base/Text.h"
#include "runtime/time/Scheduler.h"

namespace game {
namespace {

constexpr rt::Milliseconds HINT_DELAY{10'000};
constexpr rt::Milliseconds LEVEL_COMPLETE_DELAY{2'500};
constexpr std::int64_t BONUS_PER_LEVEL = 5500;
constexpr double SPARKLE_CHANCE = 0.25;
constexpr double POP_CHANCE = 0.3;
// The loop spends at least 80 frames on the clearing, so 64 pieces are gone after 32 of them and
// the board stays empty for the rest.
constexpr int PIECES_CLEARED_PER_FRAME = 2;

} // namespace

// Members are built in the order of their declaration, so `renderer_` exists before `scoring_` is
// given a reference to it. A callback that came this early would not touch the timer, as
// `gameIsRunning` is still false.
DataManager::DataManager(rt::Container& holder)
    : renderer_(holder.add<RenderManager>([this] { timerReset(); })),
      scoring_(board, *renderer_, [this] { timerReset(); }), input_(*this, holder)
{
    listeners_ += Broadcaster::addEventListener(PlayingLoopEvent::SETUP_NEW_GAME, [this] { setupNewGame(); });
    listeners_ += Broadcaster::addEventListener(GeneralEvents::HIDE_SCREENS, [this] { leaveLevel(); });
    listeners_ += Broadcaster::addEventListener(mirebloomEvents::SET_LEVEL,
                                                [this](const mirebloomEvents& event) { setLevel(event); });
    listeners_ += rt::scheduler().onFrame([this] { loop_.manageLoop(); });
}

void DataManager::timerReset()
{
    if (gameIsRunning)
        checkForMovesTimer_.start(HINT_DELAY, [this] { showPlayerAvailableMove(); });
}

void DataManager::swapPieces(ObjectClass& pressed, ObjectClass& partner)
{
    progress::recordSwap();
    soundManager::playSound("slide.wav");
    swapPeice1_ = &pressed;
    swapPeice2_ = &partner;

    // Kept before the first `swapTo`, so that the partner gets the cell from which the pressed
    // piece set out.
    const Cell start = pressed.cell();
    pressed.swapTo(partner.cell());
    partner.swapTo(start);
    pressed.animating = partner.animating = true;
    enterState(settings::GS_SWAPPING);
}

void DataManager::firePowerUp(ObjectClass& powerUp)
{
    scoring_.activatePowerUp(powerUp);
    startFalling();
}

bool DataManager::Update()
{
    const bool anyMoved = manageObjects();
    renderer_->renderGame(board);
    return anyMoved;
}

bool DataManager::fillEmptyGaps()
{
    refill(board);
    // After a clearing this gives true once, so that the new pieces fall too; the next call gives
    // false, and the test follows.
    return std::exchange(FillEmptySpaces_, false);
}

/// A swap stands when the board holds a run anywhere, even one that the swap did not make.
void DataManager::testForMatches(bool afterSwap)
{
    if (scoring_.targetReached())
        Broadcaster::broadcast(GeneralEvents::HIDE_HOME_BTN);
    board.resetAnimations();

    if (const std::vector<Run> runs = findRuns(board); !runs.empty()) {
        scoring_.scoreRuns(runs);
        startFalling();
    } else if (afterSwap) {
        for (ObjectClass* piece : {swapPeice1_.get(), swapPeice2_.get()})
            if (piece)
                piece->swapBack();
        missingHit_ = true;
        enterState(settings::GS_SWAP_BACK);
    } else {
        // Reached only with no run left. The check of `gameIsRunning` keeps a swap made during the
        // delay after completion from completing the level again.
        enterState(settings::GS_PLAYING);
        if (gameIsRunning && scoring_.targetReached())
            completeLevel();
    }
}

void DataManager::findAvailableMove()
{
    highlightObject = findHintPiece(board);
    if (highlightObject.get())
        return;

    timerReset();
    // Rows count from 0, so on a grid of 8 rows this picks row 7. The pieces are only marked here,
    // and this function adds no points for them.
    for (const auto& piece : board.objectArray)
        if (piece->_basey == board.grid.GRID_Y_SIZE - 1)
            piece->destroy = true;
    soundManager::playSound("gemPops.wav");
    startFalling();
}

int DataManager::destroyGem()
{
    auto& pieces = board.objectArray;
    for (int cleared = 0; cleared < PIECES_CLEARED_PER_FRAME && !pieces.empty(); ++cleared) {
        generateLevelCompleteExplosion(*pieces.front());
        pieces.erase(pieces.begin());
    }
    return static_cast<int>(pieces.size());
}

void DataManager::setupNewGame()
{
    // A timer left from the level before would otherwise push the new one into
    // `GS_LEVEL_COMPLETE`.
    levelCompleteTimer_.stop();
    input_.cancelDrag();
    level = CoreDataManager::getInstance()->startOnLevel;
    gameIsRunning = true;
    missingHit_ = hintShowed_ = FillEmptySpaces_ = false;
    setupLevel();
    renderer_->reset(level);
}

void DataManager::setLevel(const mirebloomEvents& event)
{
    // Event data without a number gives level 0. The board is not rebuilt, and `setupNewGame`
    // replaces the value with `startOnLevel`.
    level = rt::toInt(event.data["startOnLevel"].number().value_or(0));
}

void DataManager::setupLevel()
{
    timerReset();
    displayAvailableMove = false;
    const LevelPlan plan = LevelPlan::of(level);
    board = Board::filled(plan.grid, plan.colours);
    renderer_->placeGrid(plan.grid);
    scoring_.startLevel(plan.pointsNeeded);
}

/// Freezes the board, so that no level is completed or ended behind the menus.
void DataManager::leaveLevel()
{
    gameIsRunning = false;
    timerStop();
    levelCompleteTimer_.stop();
    enterState(settings::GS_INIT);
}

/// The board stays playable during the delay that follows.
void DataManager::completeLevel()
{
    gameIsRunning = false;
    timerStop();
    Broadcaster::broadcast(GeneralEvents::HIDE_HOME_BTN);
    progress::recordLevelMedals(level, hintShowed_);

    // Between one and three stars: a level with an undone swap but no hint gives 1 + 0 + 1 = 2.
    const int newEarnedStars = 1 + (missingHit_ ? 0 : 1) + (hintShowed_ ? 0 : 1);
    Broadcaster::dispatchEvent(GameShellEvents(GameShellEvents::SHOW_LEVEL_COMPLETE_MESSAGE, true,
                                               {.levelNum = level, .starNum = newEarnedStars}));
    soundManager::playSound("levelComplete.wav");

    // Level 12 adds 12 * 5500 = 66,000 points. This precedes the copy into `CoreDataManager`, so
    // that the score kept there includes the bonus.
    scoring_.addPoints(level * BONUS_PER_LEVEL);
    CoreDataManager::getInstance()->score = scoring_.score;
    progress::recordLevelResult(level, newEarnedStars);
    levelCompleteTimer_.start(LEVEL_COMPLETE_DELAY, [this] { levelCompleteTimerListener(); });
}

void DataManager::generateLevelCompleteExplosion(const ObjectClass& piece)
{
    if (chance(POP_CHANCE))
        soundManager::playSound("gemPops.wav");
    renderer_->particleEffect(ParticleSettings::PARTICLE_GEM_END_LEVEL_EXPLODE, piece);
}

/// It costs the star even when the search finds nothing to show.
void DataManager::showPlayerAvailableMove()
{
    findAvailableMove();
    // The flag stays set until the next press on a piece or the next level, so a piece found by a
    // later search sparkles too.
    displayAvailableMove = hintShowed_ = true;
}

bool DataManager::manageObjects()
{
    if (ObjectClass* hint = highlightObject.get(); hint && displayAvailableMove && chance(SPARKLE_CHANCE)) {
        renderer_->particleEffect(ParticleSettings::PARTICLE_GEM_HIGHLIGHT, *hint);
        hint->animating = true;
    }
    const Movement movement = movePieces(board);
    if (movement.anyUndermined && gameState() == settings::GS_PLAYING)
        timerReset();
    return movement.anyMoved;
}

void DataManager::startFalling()
{
    FillEmptySpaces_ = true;
    enterState(settings::GS_START_GEMS_FALLING);
}

/// Swaps begin and end in `GS_PLAYING`, so a drag cannot outlast it.
void DataManager::enterState(settings::State state)
{
    // The loop sets its waiting states directly; each follows a state that was entered here, so
    // the drag is already closed by then.
    if (state != settings::GS_PLAYING)
        input_.cancelDrag();
    loop_.gameState = state;
}

} // namespace game

#pragma once

#include "game/board/BoardInput.h"
#include "game/board/PlayingLoopManager.h"
#include "game/board/Scoring.h"
#include "game/board/view/RenderManager.h"
#include "runtime/base/Singleton.h"
#include "runtime/time/Timer.h"

namespace game {

class mirebloomEvents;

/// The board's controller. It is made at the first level start and serves every later level: the loop and the input
/// tell it what happens, the rules say what follows, and the renderer shows it.
class DataManager : public rt::Singleton<DataManager>
{
public:
    /// Puts the renderer into `holder`, whose pointer events become the board's.
    explicit DataManager(rt::Container& holder);

    /// The idle hint's countdown. Each start is a full one, and none happens unless a level is running.
    void timerReset();
    void timerStart() { timerReset(); }
    void timerStop() { checkForMovesTimer_.stop(); }

    settings::State gameState() const { return loop_.gameState; }
    RenderManager& renderer() const { return *renderer_; }
    Scoring& scoring() { return scoring_; }

    /// The player's two moves.
    void swapPieces(ObjectClass& pressed, ObjectClass& partner);
    void firePowerUp(ObjectClass& powerUp);

    /// Moves and draws one frame. True when any piece moved.
    bool Update();
    /// Refills the board. True when something had been cleared, so that it must settle again before it is tested.
    bool fillEmptyGaps();
    /// Scores the runs and decides what the loop does next. This is where a level is completed.
    void testForMatches(bool afterSwap);
    /// Chooses the hint piece. A board without a move loses its bottom row.
    void findAvailableMove();
    /// One frame of the clearing at a level's end. Gives the number of pieces left.
    int destroyGem();

    int level = 0;
    Board board;
    /// The level is on the screen and has not been completed.
    bool gameIsRunning = false;
    /// The piece that the last search found, and whether it sparkles.
    PieceRef highlightObject;
    bool displayAvailableMove = false;

private:
    void setupNewGame();
    void setLevel(const mirebloomEvents& event);
    void setupLevel();
    void leaveLevel();
    void completeLevel();
    void levelCompleteTimerListener() { enterState(settings::GS_LEVEL_COMPLETE); }
    void generateLevelCompleteExplosion(const ObjectClass& piece);
    void showPlayerAvailableMove();
    bool manageObjects();
    void startFalling();
    void enterState(settings::State state);

    std::shared_ptr<RenderManager> renderer_;
    Scoring scoring_;
    PlayingLoopManager loop_{*this};
    BoardInput input_;
    PieceRef swapPeice1_;
    PieceRef swapPeice2_;
    bool FillEmptySpaces_ = false;
    /// Each costs the level a star: a swap that was undone, and the hint.
    bool missingHit_ = false;
    bool hintShowed_ = false;

    rt::Timer checkForMovesTimer_;
    rt::Timer levelCompleteTimer_;
    rt::Subscriptions listeners_;
};

} // namespace game

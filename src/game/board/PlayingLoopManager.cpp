/*
 * Steps the board's state machine once per frame. Each working state sets the frame counter and
 * moves on to its waiting state, which ends by the counter, by the pieces' rest or by both. The
 * controller changes `gameState` too, from inside the calls made here and between frames.
 */
#include "game/board/PlayingLoopManager.h"

#include "game/board/DataManager.h"
#include "game/board/Progress.h"
#include "game/events/Broadcaster.h"
#include "game/events/GameShellEvents.h"
#include "game/events/PlayingLoopEvent.h"
#include "game/utils/Levels.h"

namespace game {
namespace {

constexpr int MOVE_FRAMES = 5;
constexpr int CLEARING_FRAMES = 80;

} // namespace

PlayingLoopManager::PlayingLoopManager(DataManager& controller)
    : controller_(controller),
      levelStarts_(Broadcaster::addEventListener(PlayingLoopEvent::SETUP_NEW_GAME, [this] { setupNewGame(); }))
{
}

void PlayingLoopManager::manageLoop()
{
    using enum settings::State;
    if (gameState == GS_INIT || gameState == GS_LEVEL_COMPLETE_WAIT_2)
        return;

    const bool anyJemsMoving = controller_.Update();
    // Counted down before the switch, so a wait set to 5 in one frame runs out in the fifth frame
    // after it.
    if (counter_ > 0)
        --counter_;

    switch (gameState) {
    case GS_SWAPPING:
        wait(GS_SWAPPING_WAIT, MOVE_FRAMES);
        break;
    case GS_SWAPPING_WAIT:
        // Five frames are the limit here, and a swap that comes to rest sooner is tested at once.
        if (counter_ == 0 || !anyJemsMoving)
            controller_.testForMatches(true);
        break;
    case GS_SWAP_BACK:
        wait(GS_SWAP_BACK_WAIT, MOVE_FRAMES);
        break;
    case GS_SWAP_BACK_WAIT:
        if (counter_ == 0)
            gameState = GS_PLAYING;
        break;
    case GS_START_GEMS_FALLING:
        wait(GS_WAIT_FOR_FALLING_GEMS, MOVE_FRAMES);
        break;
    case GS_WAIT_FOR_FALLING_GEMS:
        if (counter_ == 0 && !anyJemsMoving)
            settle();
        break;
    case GS_LEVEL_COMPLETE:
        wait(GS_LEVEL_COMPLETE_WAIT, CLEARING_FRAMES);
        break;
    case GS_LEVEL_COMPLETE_WAIT:
        // `destroyGem` stands first so that it runs in each frame of this state; behind the
        // counter it would not start until the 80 frames were over.
        if (controller_.destroyGem() == 0 && counter_ == 0)
            endLevel();
        break;
    case GS_INIT:
    case GS_PLAYING:
    case GS_LEVEL_COMPLETE_WAIT_2:
        break;
    }
}

void PlayingLoopManager::wait(settings::State state, int frames)
{
    gameState = state;
    counter_ = frames;
}

/// The search runs even when the test has just cleared runs, so a board with no move left in it loses its bottom row
/// along with them.
void PlayingLoopManager::settle()
{
    if (controller_.fillEmptyGaps()) {
        gameState = settings::GS_START_GEMS_FALLING;
        return;
    }
    controller_.testForMatches(false);
    controller_.findAvailableMove();
}

void PlayingLoopManager::endLevel()
{
    // Set before the broadcast, so that a state which a listener brings about is not overwritten
    // afterwards.
    gameState = settings::GS_LEVEL_COMPLETE_WAIT_2;
    progress::unlockLevelAfter(controller_.level);
    Broadcaster::broadcast(controller_.level < LEVEL_COUNT ? GameShellEvents::DISPLAY_LEVEL_COMPLETE
                                                           : GameShellEvents::DISPLAY_GAME_COMPLETE);
}

} // namespace game

/*
 * Records the chosen level, runs the caller's step and then requests the game screen.
 */
#include "game/gameshell/StartLevel.h"

#include "game/events/Broadcaster.h"
#include "game/events/GameShellEvents.h"
#include "game/utils/CoreDataManager.h"
#include "game/utils/SavedKeys.h"
#include "game/utils/SharedObjectManager.h"

namespace game {

void startLevel(int level, const rt::Action& beforeStart)
{
    // Set before the dispatch because DisplayManager::goGame reads the level from here, not from
    // the event's data.
    CoreDataManager::getInstance()->startOnLevel = level;
    savedData().setData(keys::LAST_LEVEL, level);
    beforeStart();
    Broadcaster::dispatchEvent(GameShellEvents(GameShellEvents::GO_GAME_SCREEN, true, {.startOnLevel = level}));
}

} // namespace game

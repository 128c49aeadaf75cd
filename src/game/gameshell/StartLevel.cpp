#include "game/gameshell/StartLevel.h"

#include "game/events/Broadcaster.h"
#include "game/events/GameShellEvents.h"
#include "game/utils/CoreDataManager.h"
#include "game/utils/SavedKeys.h"
#include "game/utils/SharedObjectManager.h"

namespace game {

void startLevel(int level)
{
    CoreDataManager::getInstance()->startOnLevel = level;
    savedData().setData(keys::LAST_LEVEL, level);
    Broadcaster::broadcast(GameShellEvents::GO_GAME_SCREEN);
}

} // namespace game

/*
 * Puts the display manager, a hidden blocker and an empty holder on display in that order, then
 * asks for the main menu over the bus.
 */
#include "game/gameshell/GameShell.h"

#include "game/events/Broadcaster.h"
#include "game/events/HighscoreEvent.h"
#include "game/gameshell/DisplayManager.h"
#include "runtime/modules/ModuleEntry.h"

namespace game {

GameShell::GameShell(const rt::Blueprint& blueprint) : Clip(blueprint)
{
    add<DisplayManager>();

    const auto blocker = rt::thisModule().create("highscoreBlockerClip");
    blocker->setVisible(false);
    addChild(blocker);
    add<rt::Container>()->setName("holder");

    // Works only after DisplayManager has been made, since its constructor subscribes to this
    // event.
    Broadcaster::broadcast(GameShellEvents::GO_MAIN_MENU);
    for (const auto type : {HighscoreEvent::SUBMIT_HIGH_SCORE, HighscoreEvent::SHOW_HIGH_SCORES})
        subscriptions_ += Broadcaster::addEventListener(type, [blocker] { blocker->setVisible(true); });
}

} // namespace game

/*
 * Turns the help pages with a pager that wraps over the clip's own frame count, and springs the
 * arrows in at each request for help.
 */
#include "game/gameshell/screens/HelpScreen.h"

#include "game/events/Broadcaster.h"
#include "game/events/GameShellEvents.h"

namespace game {

HelpScreen::HelpScreen(const rt::Blueprint& blueprint)
    : Clip(blueprint), helpPage_(child<Clip>("helpPage")),
      pager_(helpPage_, helpPage_.frameCount(), child<Clip>("prevHelp"), child<Clip>("nextHelp")),
      openings_(Broadcaster::addEventListener(GameShellEvents::GO_HELP_SCREEN, [this] { restart(); }))
{
    restart();
}

} // namespace game

#include "game/gameshell/screens/MedalsScreen.h"

#include "game/board/Medals.h"
#include "game/events/Broadcaster.h"
#include "game/events/GameShellEvents.h"
#include "game/utils/SharedObjectManager.h"

namespace game {

namespace {

constexpr double UNEARNED_ALPHA = 0.25;

} // namespace

MedalsScreen::MedalsScreen(const rt::Blueprint& blueprint)
    : Clip(blueprint), medalsList_(child<Clip>("medalsList")),
      pager_(medalsList_, medalsList_.frameCount(), child<Clip>("prevMedals"), child<Clip>("nextMedals"),
             [this] { medalCheck(); }),
      openings_(Broadcaster::addEventListener(GameShellEvents::GO_MEDALS_SCREEN, [this] { restart(); }))
{
    restart();
}

void MedalsScreen::restart()
{
    pager_.popArrowsIn();
    medalCheck();
}

/// A medal's picture is named after its saved key, and only those of the open page exist.
void MedalsScreen::medalCheck()
{
    for (const Medal& medal : medals::ALL) {
        if (const auto picture = medalsList_.findChild(medal.key))
            picture->setAlpha(medal.isEarned(savedData().getData(medal.key)) ? 1 : UNEARNED_ALPHA);
    }
}

} // namespace game

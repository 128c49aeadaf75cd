#include "game/gameshell/screens/CreditsScreen.h"

#include "game/gameshell/screens/StudioPages.h"
#include "game/qfgameapi/QFGameAPI.h"

namespace game {

/// A link that leads nowhere is not offered: the button to follow the studio goes, and the logo, which stays as the
/// studio's credit, no longer looks as if it could be clicked.
CreditsScreen::CreditsScreen(const rt::Blueprint& blueprint) : Clip(blueprint)
{
    child("visitSiteBtn").setHandCursor(!studio::webPage().empty());
    child("visitSiteBtn2").setVisible(QFGameAPI::config().showMoreGamesButtons && !studio::socialPage().empty());
}

} // namespace game

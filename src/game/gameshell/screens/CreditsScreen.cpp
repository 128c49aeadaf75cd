#include "game/gameshell/screens/CreditsScreen.h"

#include "game/qfgameapi/QFGameAPI.h"

namespace game {

CreditsScreen::CreditsScreen(const rt::Blueprint& blueprint) : Clip(blueprint)
{
    child("visitSiteBtn2").setVisible(QFGameAPI::config().showMoreGamesButtons);
}

} // namespace game

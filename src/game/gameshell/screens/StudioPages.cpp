/*
 * Reads the manifest anew at each call; the web page also follows the host's more-games setting of
 * that moment, while the social page does not.
 */
#include "game/gameshell/screens/StudioPages.h"

#include "game/qfgameapi/QFGameAPI.h"
#include "runtime/modules/ModuleEntry.h"

namespace game::studio {

std::string webPage()
{
    return QFGameAPI::config().showMoreGamesButtons ? rt::thisModule().manifest().property("studioUrl") : "";
}

std::string socialPage()
{
    return rt::thisModule().manifest().property("studioSocialUrl");
}

} // namespace game::studio

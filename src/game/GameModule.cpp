/*
 * Registers the game's classes with the runtime's domain, each under a string equal to its C++
 * class name. The entry first hands the domain to `QFGameAPI`, then adds the shell, its controls
 * and screens, and the board's clip.
 */
#include "game/board/GameClip.h"
#include "game/gameshell/GameRoot.h"
#include "game/gameshell/GameShell.h"
#include "game/gameshell/Preloader.h"
#include "game/gameshell/screens/CompletionScreens.h"
#include "game/gameshell/screens/CreditsScreen.h"
#include "game/gameshell/screens/HelpScreen.h"
#include "game/gameshell/screens/InertClips.h"
#include "game/gameshell/screens/LevelChooserScreen.h"
#include "game/gameshell/screens/LevelCompleteMessage.h"
#include "game/gameshell/screens/MainMenu.h"
#include "game/gameshell/screens/MedalsScreen.h"
#include "game/gameshell/ui/BaseControls.h"
#include "game/gameshell/ui/BtnClass.h"
#include "game/qfgameapi/QFGameAPI.h"
#include "runtime/modules/ModuleEntry.h"

MIREBLOOM_MODULE(domain)
{
    using namespace game;

    QFGameAPI::define(domain);
    // The string is a literal apart from the type, so renaming a C++ class leaves its registered
    // name as it was.
    domain.defineClass<GameRoot>("GameRoot");
    domain.defineClass<Preloader>("Preloader");
    domain.defineClass<GameShell>("GameShell");
    domain.defineClass<BaseControls>("BaseControls");
    domain.defineClass<BtnClass>("BtnClass");
    domain.defineClass<MainMenu>("MainMenu");
    domain.defineClass<LevelChooserScreen>("LevelChooserScreen");
    domain.defineClass<HelpScreen>("HelpScreen");
    domain.defineClass<MedalsScreen>("MedalsScreen");
    domain.defineClass<CreditsScreen>("CreditsScreen");
    domain.defineClass<HighscoreScreen>("HighscoreScreen");
    domain.defineClass<SceneBack>("SceneBack");
    domain.defineClass<FuelClipAnimation>("FuelClipAnimation");
    // `GameClip` stands for the whole board: it makes `DataManager` itself, so the controller has
    // no entry in this list.
    domain.defineClass<GameClip>("GameClip");
    domain.defineClass<LevelCompleteMessage>("LevelCompleteMessage");
    domain.defineClass<LevelCompleteScreen>("LevelCompleteScreen");
    domain.defineClass<GameCompleteScreen>("GameCompleteScreen");
}

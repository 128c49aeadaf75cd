/*
 * Waits to be put on the stage, then lets two timers lead from the picture to the shell, with the
 * saved data opened in between.
 */
#include "game/gameshell/Preloader.h"

#include "game/board/Medals.h"
#include "game/gameshell/Sounds.h"
#include "game/utils/SavedKeys.h"
#include "game/utils/SharedObjectManager.h"

namespace game {

namespace {

using namespace std::chrono_literals;

constexpr std::string_view STORE_NAME = "MirebloomVZLfree";
constexpr int PICTURE_FRAME = 3;
constexpr int SHELL_FRAME = 4;

void storeFirstRunDefaults()
{
    savedData().setDefault(keys::AD_COUNTER, 1);
    for (const Medal& medal : medals::ALL)
        savedData().setDefault(medal.key, medal.firstRunValue());
    savedData().setDefault(keys::LEVEL_UNLOCKED, 0);
}

} // namespace

Preloader::Preloader(const rt::Blueprint& blueprint) : Clip(blueprint)
{
    addedToStage_ = addEventListener(ADDED_TO_STAGE, [this] { start(); });
}

void Preloader::start()
{
    // One start is enough: being added to the stage again must not set the timers anew.
    addedToStage_.cancel();
    pictureTimer_.start(20ms, [this] { showFrame(PICTURE_FRAME); });
    shellTimer_.start(2000ms, [this] { showShell(); });
    // Has to be done before showShell, which reads the sound switches and stores defaults.
    savedData().setupSharedObject(STORE_NAME);
}

void Preloader::showShell()
{
    showFrame(SHELL_FRAME);
    // Follows the shell's frame, so the saved switches have the last word on volume.
    applyMusicVolume(volumes::MUSIC);
    applyEffectsVolume();
    storeFirstRunDefaults();
}

} // namespace game

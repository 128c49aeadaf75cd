/*
 * Plays the shell's click and sets volumes, passing 0 to soundManager while the matching saved
 * switch is off, so the saved data must be open first.
 */
#include "game/gameshell/Sounds.h"

#include "game/media/soundManager.h"
#include "game/utils/SavedKeys.h"
#include "game/utils/SharedObjectManager.h"

namespace game {

void playClick()
{
    soundManager::playSound("mouseDown.wav");
}

void applyMusicVolume(double volume)
{
    soundManager::changeMusicVolume(savedData().getFlag(keys::MUSIC_STATE) ? volume : 0);
}

void applyEffectsVolume()
{
    soundManager::adjustVolume(savedData().getFlag(keys::SOUND_FX_STATE) ? volumes::EFFECTS : 0);
}

} // namespace game

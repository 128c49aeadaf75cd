/*
 * Keeps no state of its own: a click flips a flag in the saved data, and evalSound then reads the
 * flags back to set the looks and volumes. BaseControls can therefore call evalSound on EVAL_SOUND
 * after a change made elsewhere.
 */
#include "game/gameshell/ui/SoundSwitches.h"

#include "game/gameshell/Sounds.h"
#include "game/gameshell/ui/Clickable.h"
#include "game/media/soundManager.h"
#include "game/utils/SavedKeys.h"
#include "game/utils/SharedObjectManager.h"

#include <algorithm>

namespace game {

namespace {

constexpr int ON_FRAME = 1;
constexpr int OFF_FRAME = 2;
constexpr double FIRST_MUSIC_VOLUME = 0.5;

// The heights are absolute: the control goes to y 20 and ends at y 30, wherever it started, so
// quick repeated clicks cannot make it drift.
void hop(rt::Node& control)
{
    control.tween({.seconds = 0.1, .y = 20, .onComplete = [&control] { control.tween({.seconds = 0.1, .y = 30}); }});
}

/// Gives the new state.
bool flip(std::string_view key)
{
    const bool on = !savedData().getFlag(key);
    savedData().setData(key, on);
    return on;
}

} // namespace

SoundSwitches::SoundSwitches(rt::Clip& effectsSwitch, rt::Clip& musicSwitch)
    : effectsSwitch_(effectsSwitch), musicSwitch_(musicSwitch)
{
    // The defaults must be in place before evalSound reads the same keys.
    savedData().setDefault(keys::SOUND_FX_STATE, true);
    savedData().setDefault(keys::MUSIC_STATE, true);
    savedData().setDefault(keys::LAST_MUSIC_VOL, FIRST_MUSIC_VOLUME);
    evalSound();

    onClick(effectsSwitch_, [this] { toggleEffects(); });
    onClick(musicSwitch_, [this] { toggleMusic(); });
}

void SoundSwitches::evalSound()
{
    effectsSwitch_.showFrame(savedData().getFlag(keys::SOUND_FX_STATE) ? ON_FRAME : OFF_FRAME);
    applyEffectsVolume();

    const bool musicOn = savedData().getFlag(keys::MUSIC_STATE);
    musicSwitch_.showFrame(musicOn ? ON_FRAME : OFF_FRAME);
    // A saved volume that is no number counts as 0, and one of 1.4 is cut to 1.
    applyMusicVolume(std::clamp(savedData().getData(keys::LAST_MUSIC_VOL).number().value_or(0), 0.0, 1.0));
    savedData().setData(keys::MUTE_MUSIC_VOL, !musicOn);
}

void SoundSwitches::toggleEffects()
{
    hop(effectsSwitch_);
    // Switching off plays no click. After switching on, evalSound puts the usual volume back in
    // place of the full one.
    if (flip(keys::SOUND_FX_STATE)) {
        // This one click is louder than the rest: it is the proof that the sound is back.
        soundManager::adjustVolume(1);
        playClick();
    }
    evalSound();
}

void SoundSwitches::toggleMusic()
{
    playClick();
    hop(musicSwitch_);
    // The new state can be ignored here, because evalSound reads it from the saved data.
    flip(keys::MUSIC_STATE);
    evalSound();
}

} // namespace game

#pragma once

#include "runtime/display/Clip.h"

namespace game {

/// The switches for the effects and the music. Their states live in the saved data, and both start switched on.
class SoundSwitches
{
public:
    SoundSwitches(rt::Clip& effectsSwitch, rt::Clip& musicSwitch);
    SoundSwitches(const SoundSwitches&) = delete;
    SoundSwitches& operator=(const SoundSwitches&) = delete;

    /// Makes the switches' looks and both volumes follow the saved states.
    void evalSound();

private:
    void toggleEffects();
    void toggleMusic();

    rt::Clip& effectsSwitch_;
    rt::Clip& musicSwitch_;
};

} // namespace game

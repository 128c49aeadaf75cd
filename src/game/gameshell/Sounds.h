#pragma once

namespace game {

namespace volumes {

inline constexpr double EFFECTS = 0.6;
inline constexpr double MUSIC = 0.6;
/// Lets the fanfare through.
inline constexpr double MUSIC_AT_LEVEL_END = 0.25;
inline constexpr double LEVEL_MUSIC_RESUMED = 0.5;

} // namespace volumes

/// The answer to every control of the shell.
void playClick();

/// Gives the music this volume, or none while the player has it switched off.
void applyMusicVolume(double volume);
/// Gives the effects their volume, or none while the player has them switched off.
void applyEffectsVolume();

} // namespace game

#pragma once

#include <string>
#include <string_view>

/// The keys of the saved store, apart from the medals' own.
namespace game::keys {

/// The two switches; true is on.
inline constexpr std::string_view MUSIC_STATE = "musicState";
inline constexpr std::string_view SOUND_FX_STATE = "soundFXState";
/// True while the music is switched off.
inline constexpr std::string_view MUTE_MUSIC_VOL = "muteMusicVol";
/// The volume that the music has when it is switched on.
inline constexpr std::string_view LAST_MUSIC_VOL = "lastMusicVol";
/// Level completions left before the next advert.
inline constexpr std::string_view AD_COUNTER = "adCounter";
/// The level last started.
inline constexpr std::string_view LAST_LEVEL = "lastLevel";
/// The player has gone on into the second half of the levels.
inline constexpr std::string_view JOURNEY_CONTINUED = "journeyContinued";
/// The highest level that may be started; one past the last level once that is complete.
inline constexpr std::string_view LEVEL_UNLOCKED = "levelunlocked";
/// The pointer's position, as the shell hands it to the board.
inline constexpr std::string_view REAL_MOUSE = "realMouse";

/// The most stars earned in a level.
inline std::string earnedStars(int level)
{
    return "earnedStars" + std::to_string(level);
}

} // namespace game::keys

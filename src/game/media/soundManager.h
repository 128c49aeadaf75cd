#pragma once

#include "runtime/base/Singleton.h"
#include "runtime/media/Audio.h"

#include <string_view>

namespace game {

/// Plays the module's sounds by name: any number of effects, and one music track. It knows nothing of the player's
/// switches, which reach it as volumes from 0 to 1.
class soundManager : public rt::Singleton<soundManager>
{
public:
    /// A sound that is missing or cannot be played is left out in silence.
    static void playSound(std::string_view name);
    /// The caller stops the old music first.
    static void playMusic(std::string_view name);
    static void stopMusic();

    /// Applies to the music that is playing, and to any that follows.
    static void changeMusicVolume(double volume);
    /// Applies to effects that start from now on.
    static void adjustVolume(double volume);

private:
    /// The volumes of the effects and of the music.
    double trans_ = 1;
    double musicTrans_ = 1;
    std::shared_ptr<rt::Playback> musicChannel_;
};

} // namespace game

#include "game/gameshell/Soundtrack.h"

#include "game/gameshell/Sounds.h"
#include "game/media/soundManager.h"
#include "game/utils/SavedKeys.h"
#include "game/utils/SharedObjectManager.h"

namespace game {

namespace {

/// The volume is saved even while the music is off: it is what the switch brings back.
void setVolume(double volume)
{
    applyMusicVolume(volume);
    savedData().setData(keys::LAST_MUSIC_VOL, volume);
}

} // namespace

void Soundtrack::playMenuMusic()
{
    play(Track::Menu);
}

void Soundtrack::playLevelMusic()
{
    play(Track::Level);
}

void Soundtrack::lowerForLevelEnd()
{
    setVolume(volumes::MUSIC_AT_LEVEL_END);
}

void Soundtrack::pause()
{
    soundManager::changeMusicVolume(0);
}

void Soundtrack::resume()
{
    applyMusicVolume(playing_ == Track::Level ? volumes::LEVEL_MUSIC_RESUMED : volumes::MUSIC);
}

void Soundtrack::play(Track track)
{
    if (track != playing_) {
        soundManager::stopMusic();
        soundManager::playMusic(track == Track::Menu ? "menuMusicFile.wav" : "gameMusicFile.wav");
        playing_ = track;
    }
    setVolume(volumes::MUSIC);
}

} // namespace game

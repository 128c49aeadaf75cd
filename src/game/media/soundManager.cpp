/*
 * Holds one volume for effects and one for music, each handed to a sound as it starts. The music's
 * channel is kept as well, so that it can be changed or stopped while it plays.
 */
#include "game/media/soundManager.h"

#include "game/utils/CoreDataManager.h"
#include "runtime/modules/ModuleEntry.h"

namespace game {

namespace {

constexpr int MUSIC_REPEATS = 9999;

} // namespace

void soundManager::playSound(std::string_view name)
{
    // Before CoreDataManager exists, effects stay silent.
    const CoreDataManager* values = CoreDataManager::getInstance();
    if (values && values->soundEffects)
        rt::thisModule().playSound(name, self().trans_);
}

void soundManager::playMusic(std::string_view name)
{
    // Replaces the kept channel without stopping it, after which stopMusic can no longer reach the
    // old track.
    self().musicChannel_ = rt::thisModule().playSound(name, self().musicTrans_, MUSIC_REPEATS);
}

void soundManager::stopMusic()
{
    // Empties the handle as it takes it, so a second stop does nothing.
    if (const auto channel = std::exchange(self().musicChannel_, nullptr))
        channel->stop();
}

void soundManager::changeMusicVolume(double volume)
{
    self().musicTrans_ = volume;
    if (self().musicChannel_)
        self().musicChannel_->setVolume(volume);
}

void soundManager::adjustVolume(double volume)
{
    self().trans_ = volume;
}

} // namespace game

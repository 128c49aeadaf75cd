#pragma once

#include "runtime/media/Audio.h"

namespace desktop {

/// Sound through SDL's mixer, of which a process has one. Without a sound device it is silent.
class SdlAudio final : public rt::Audio
{
public:
    SdlAudio();
    ~SdlAudio() override;

    /// Also null for a fifth copy of one effect at the same moment, which would only make it louder.
    std::shared_ptr<rt::Playback> play(const std::shared_ptr<const rt::Sound>& sound, double volume,
                                       int times) override;
    void forget(const rt::Sound& sound) override;

private:
    class Mixer;

    /// Made for the first sound.
    std::unique_ptr<Mixer> mixer_;
};

} // namespace desktop

#pragma once

#include "runtime/base/Blob.h"

#include <memory>
#include <string>

namespace rt {

/// A sound as a module packs it.
struct Sound
{
    std::string name;
    /// An Ogg Vorbis or WAV file.
    Blob bytes;
    /// Music: decoded while it plays instead of once and for all. One such sound plays at a time.
    bool streamed = false;
};

/// One playing of a sound. It plays on when the handle is dropped, and the handle stays harmless when it has ended.
class Playback
{
public:
    virtual ~Playback() = default;

    /// From 0 (silent) to 1.
    virtual void setVolume(double volume) = 0;
    virtual void stop() = 0;
    virtual bool playing() const = 0;
};

/// Port: the sound card.
class Audio
{
public:
    virtual ~Audio() = default;

    /// Plays a sound `times` times over. Null when it cannot: no device, no free channel, or bytes that are no sound.
    virtual std::shared_ptr<Playback> play(const std::shared_ptr<const Sound>& sound, double volume, int times) = 0;
    /// Stops every playing of the sound and frees what was decoded of it.
    virtual void forget(const Sound& sound) = 0;
};

Audio& audio();

} // namespace rt

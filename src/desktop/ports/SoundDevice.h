#pragma once

#include "desktop/ports/Limiter.h"

namespace desktop {

/// Keeps SDL's mixer open on the default sound device.
class SoundDevice
{
public:
    /// The number of effects that can sound at once.
    static constexpr int CHANNELS = 32;

    SoundDevice();
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;
    ~SoundDevice();

    /// False when there is no device.
    bool isOpen() const { return open_; }

private:
    /// Used by the mixer's thread alone.
    Limiter limiter_;
    bool open_ = false;
};

} // namespace desktop

#pragma once

#include "desktop/ports/Limiter.h"

namespace desktop {

/// Keeps SDL's mixer open on the default sound device.
class SoundDevice
{
public:
    /// The number of effects that can sound at once.
    static constexpr int CHANNELS = 32;

    /// Throws `std::runtime_error` when there is no device.
    SoundDevice();
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;
    ~SoundDevice();

private:
    /// Used by the mixer's thread alone.
    Limiter limiter_;
};

} // namespace desktop

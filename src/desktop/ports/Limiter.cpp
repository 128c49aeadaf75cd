#include "desktop/ports/Limiter.h"

#include <algorithm>
#include <cmath>

namespace desktop {

/// Long beside one wave of the lowest note, so that the gain follows the loudness and leaves the waves their shape.
constexpr float RELEASE_SECONDS = 0.3f;

Limiter::Limiter(int sampleRate) : decay_(std::exp(-1 / (RELEASE_SECONDS * static_cast<float>(sampleRate)))) {}

void Limiter::process(std::span<float> samples)
{
    // Nearly always so, and much quicker to see than the gain is to follow.
    if (peak_ == CEILING && std::ranges::all_of(samples, [](float sample) { return std::abs(sample) <= CEILING; }))
        return;
    for (std::size_t left = 0; left + 1 < samples.size(); left += 2) {
        peak_ = std::max({peak_ * decay_, CEILING, std::abs(samples[left]), std::abs(samples[left + 1])});
        const float gain = CEILING / peak_;
        samples[left] *= gain;
        samples[left + 1] *= gain;
    }
}

} // namespace desktop

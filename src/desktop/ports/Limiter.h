#pragma once

#include <span>

namespace desktop {

/// Keeps a mix within full scale by turning it down, at once, and slowly up again. A quiet mix passes unchanged.
class Limiter
{
public:
    static constexpr float CEILING = 0.95f;

    explicit Limiter(int sampleRate);

    /// Left and right by turns.
    void process(std::span<float> samples);

private:
    float decay_;
    /// The recent peak, falling; never below the ceiling.
    float peak_ = CEILING;
};

} // namespace desktop

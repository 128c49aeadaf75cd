#pragma once

#include <cstdint>
#include <random>

namespace rt {

/// The general random source. The same seed gives the same numbers on every machine.
class Random
{
public:
    explicit Random(std::uint64_t seed) : engine_(seed) {}

    double next() { return static_cast<double>(engine_() >> 11) * 0x1p-53; }

private:
    std::mt19937_64 engine_;
};

/// A real in [0, 1) from the running application's source.
double random();

} // namespace rt

#pragma once

#include <cstdint>

namespace game {

/// The Park-Miller generator. Levels are made from its numbers, so they must never change.
class SeededRandomNumber
{
public:
    std::uint32_t nextInt();
    /// Strictly between 0 and 1.
    double nextDouble();
    /// From `min` to `max`, both included.
    std::uint32_t nextIntRange(std::uint32_t min, std::uint32_t max);
    double nextDoubleRange(double min, double max);

    /// The state. At 0 it would stay 0.
    std::uint32_t seed = 1;
};

} // namespace game

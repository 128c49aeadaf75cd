#include "game/utils/SeededRandomNumber.h"

#include <cmath>

namespace game {
namespace {

constexpr std::uint64_t MULTIPLIER = 16807;
constexpr std::uint64_t MODULUS = 2147483647;

} // namespace

std::uint32_t SeededRandomNumber::nextInt()
{
    seed = static_cast<std::uint32_t>(seed * MULTIPLIER % MODULUS);
    return seed;
}

double SeededRandomNumber::nextDouble()
{
    return nextInt() / static_cast<double>(MODULUS);
}

std::uint32_t SeededRandomNumber::nextIntRange(std::uint32_t min, std::uint32_t max)
{
    // Reaching almost half a step past both ends makes them as likely as the numbers between.
    constexpr double REACH = 0.4999;
    return static_cast<std::uint32_t>(std::floor(nextDoubleRange(min - REACH, max + REACH) + 0.5));
}

double SeededRandomNumber::nextDoubleRange(double min, double max)
{
    return min + (max - min) * nextDouble();
}

} // namespace game

#include "runtime/media/TextWork.h"

#include "runtime/base/Text.h"

#include <algorithm>
#include <limits>

namespace rt {
namespace {

constexpr double STROKING_A_LETTER = 300'000;
constexpr double STROKING_A_PIXEL = 2;

} // namespace

std::uint64_t paintingWork(std::span<const TextRun> runs, Point density)
{
    // In floating point, since a size from outside may be anything; what is not a number counts as the most.
    double work = 0;
    for (const TextRun& run : runs) {
        const double outline = std::max(run.format.outlineWidth, 0.0);
        const double side = std::max(run.format.size, 0.0) + 2 * outline;
        const double square = side * side * std::max(density.x, 0.0) * std::max(density.y, 0.0);
        const double letter = outline > 0 ? square + STROKING_A_LETTER + STROKING_A_PIXEL * square : square;
        work += letter * static_cast<double>(characterCount(run.text));
    }
    constexpr auto MOST = static_cast<double>(std::numeric_limits<std::uint64_t>::max());
    return work < MOST ? static_cast<std::uint64_t>(work) : std::numeric_limits<std::uint64_t>::max();
}

} // namespace rt

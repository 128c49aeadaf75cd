/*
 * Keeps one atomic total of the bytes in all holds, with its peak, and turns the room left into a
 * scale for new surfaces. Asking for a share reserves nothing; only constructing a Hold does.
 */
#include "runtime/media/PixelBudget.h"

#include "runtime/base/Budgets.h"
#include "runtime/media/Graphics.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <utility>

namespace rt::pixels {
namespace {

/// Pixels may be decoded away from the main thread.
std::atomic<std::uint64_t> heldBytes = 0;
std::atomic<std::uint64_t> mostHeldBytes = 0;

} // namespace

Hold::Hold(std::uint64_t bytes) : bytes_(bytes)
{
    const std::uint64_t now = heldBytes += bytes_;
    std::uint64_t most = mostHeldBytes;
    // A failed exchange reloads `most`, so the loop ends once another thread has recorded a higher
    // peak.
    while (now > most && !mostHeldBytes.compare_exchange_weak(most, now)) {
    }
}

Hold::~Hold()
{
    heldBytes -= bytes_;
}

Hold::Hold(Hold&& other) noexcept : bytes_(std::exchange(other.bytes_, 0)) {}

Hold& Hold::operator=(Hold&& other) noexcept
{
    // Moving onto itself would subtract the bytes here and again in the destructor.
    if (this != &other) {
        heldBytes -= bytes_;
        bytes_ = std::exchange(other.bytes_, 0);
    }
    return *this;
}

std::uint64_t held()
{
    return heldBytes;
}

std::uint64_t takeMostHeld()
{
    return mostHeldBytes.exchange(heldBytes);
}

double affordableShare(double width, double height)
{
    width = std::max(width, 1.0);
    height = std::max(height, 1.0);
    const double wanted = static_cast<double>(sizeof(std::uint32_t)) * width * height;
    // Subtracted as doubles, since holds may exceed the budget and unsigned numbers would wrap.
    const double room = static_cast<double>(budget::PIXEL_BYTES) - static_cast<double>(held());
    if (wanted <= room)
        return 1;
    // The root splits the cut between both axes: room for a quarter of the bytes gives 0.5.
    return std::max(std::sqrt(std::max(room, 0.0) / wanted), 1 / std::max(width, height));
}

PixelSize affordable(PixelSize wanted)
{
    const double share = affordableShare(wanted.width, wanted.height);
    if (share >= 1)
        return wanted;
    return toPixelSize(std::floor(wanted.width * share), std::floor(wanted.height * share));
}

} // namespace rt::pixels

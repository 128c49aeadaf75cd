#pragma once

#include "runtime/base/Geometry.h"

#include <cstdint>

namespace rt::pixels {

/// The one budget of all pixels that are kept to be drawn again: pictures at their size on the screen, the letters of
/// texts, drop shadows, and whatever else code draws on. Each takes its share as its pixels are made and gives it back
/// as they are freed. Past the budget a new one is made with fewer pixels than asked for and drawn coarser, so that
/// what is shown stays whole however much of it there is.
class Hold
{
public:
    Hold() = default;
    explicit Hold(std::uint64_t bytes);
    ~Hold();
    Hold(Hold&& other) noexcept;
    Hold& operator=(Hold&& other) noexcept;
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;

private:
    std::uint64_t bytes_ = 0;
};

/// What all holds take now, in bytes.
std::uint64_t held();
/// The most that they have taken at once since the last call, which it begins again from what they take now.
std::uint64_t takeMostHeld();

/// The share of the pixels on each axis that a new surface of this many pixels may have: 1 while the budget has room
/// for it, and past that what fits into the room left, but a pixel or so at least. Only hostile content goes that far.
double affordableShare(double width, double height);
/// That share of a surface's size.
PixelSize affordable(PixelSize wanted);

} // namespace rt::pixels

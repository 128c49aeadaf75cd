#pragma once

#include "runtime/base/Geometry.h"
#include "runtime/media/TextFormat.h"

#include <cstdint>
#include <span>

namespace rt {

/// What painting the letters of a text costs at most, judged from its characters and formats alone, before any library
/// lays it out or draws it: counted in the real pixels that filling them takes as long as, at `density` real pixels a
/// design pixel. Each character counts the square that its letter and outline may cover. An outline counts besides: its
/// letter's curves are stroked one after another, which takes as long as filling 300,000 pixels however small the
/// letter is, and twice its square more. What a text paints is cut to its box, but any of its letters may be in the
/// box, so all count.
std::uint64_t paintingWork(std::span<const TextRun> runs, Point density);

} // namespace rt

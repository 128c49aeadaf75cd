/*
 * Keeps finished bitmaps under a 64-bit digest of what they show, so that an equal drawing can be
 * found instead of made again. Inputs are folded into a `Digest` one by one, `find` looks its
 * value up, and `keep` stores a new bitmap. Equal digests are taken for equal drawings; the
 * contents are not compared. `trim` sets the clock that the other two stamp entries with, and
 * drops idle ones.
 */
#include "runtime/media/KeptPixels.h"

#include "runtime/base/Budgets.h"

#include <xxhash.h>

#include <algorithm>
#include <array>

namespace rt {
namespace {

/// Longer than a clip that turns as seldom as it may, once in 512 frames, takes to come round to a frame again.
constexpr std::chrono::milliseconds IDLE_TIME = std::chrono::minutes(1);

/// A hash that reads memory about as fast as it can be copied: a digest of a window's pixels costs less than drawing
/// them.
template <class T>
std::uint64_t hashOf(std::span<const T> values)
{
    return XXH3_64bits(values.data(), values.size_bytes());
}

} // namespace

KeptPixels::Digest& KeptPixels::Digest::add(std::span<const std::uint32_t> pixels)
{
    return mix(hashOf(pixels));
}

KeptPixels::Digest& KeptPixels::Digest::add(std::span<const double> numbers)
{
    return mix(hashOf(numbers));
}

KeptPixels::Digest& KeptPixels::Digest::add(std::string_view text)
{
    return mix(hashOf(std::span(text)));
}

KeptPixels::Digest& KeptPixels::Digest::add(const Rect& rect)
{
    return add(std::array{rect.x, rect.y, rect.width, rect.height});
}

KeptPixels::Digest& KeptPixels::Digest::add(const Color& color)
{
    return add(std::array{static_cast<double>(color.rgb), color.alpha});
}

KeptPixels::Digest& KeptPixels::Digest::add(const TextFormat& format)
{
    // Whether there is a bottom colour is a number of its own, so that none differs from one that
    // equals the default `Color`.
    const std::array numbers{static_cast<double>(format.deviceFont),
                             format.size,
                             static_cast<double>(format.bold),
                             static_cast<double>(format.align),
                             format.leading,
                             format.letterSpacing,
                             static_cast<double>(format.colorBottom.has_value()),
                             format.outlineWidth};
    return add(format.font)
        .add(numbers)
        .add(format.color)
        .add(format.colorBottom.value_or(Color{}))
        .add(format.outline);
}

KeptPixels::Digest& KeptPixels::Digest::add(const BoxStyle& style)
{
    // The number of stops goes in ahead of the stops themselves.
    add(std::array{style.radius, style.strokeWidth, static_cast<double>(style.fill.size())}).add(style.stroke);
    for (const BoxStyle::Stop& stop : style.fill)
        add(std::array{stop.position}).add(stop.color);
    return *this;
}

KeptPixels::Digest& KeptPixels::Digest::mix(std::uint64_t part)
{
    constexpr std::uint64_t GOLDEN = 0x9E3779B97F4A7C15;
    // The old value is shifted into the new one, so the order of the parts matters: the same parts
    // added in another order give another digest.
    value_ ^= part + GOLDEN + (value_ << 6) + (value_ >> 2);
    return *this;
}

std::optional<Bitmap> KeptPixels::find(std::uint64_t digest)
{
    const auto found = std::ranges::find(entries_, digest, &Entry::digest);
    if (found == entries_.end())
        return std::nullopt;
    // Moves the entry to the front without copying it, and `found` stays valid. The list thus runs
    // from the latest used to the oldest, which `trim` relies on.
    entries_.splice(entries_.begin(), entries_, found);
    found->used = now_;
    return found->bitmap;
}

void KeptPixels::keep(std::uint64_t digest, const Bitmap& bitmap)
{
    entries_.push_front({digest, bitmap, now_});
    ++made_;
}

void KeptPixels::trim(std::chrono::milliseconds frameTime)
{
    now_ = frameTime;
    std::uint64_t room = budget::KEPT_IDLE_BYTES;
    entries_.remove_if([&](const Entry& entry) {
        // The entry is one handle itself, so more than one means that the bitmap is in use
        // elsewhere. Such a bitmap stays whatever its age, and takes none of the room.
        if (entry.bitmap.handles() > 1)
            return false;
        const std::uint64_t bytes = entry.bitmap.surface().bytes();
        // The latest used get the room first. With room for 10, entries of 6, 5 and 3 leave the
        // first and the third: 5 does not fit into the remaining 4, but 3 does. The test also
        // keeps the subtraction below from wrapping around.
        if (bytes > room || entry.used + IDLE_TIME < now_)
            return true;
        room -= bytes;
        return false;
    });
}

} // namespace rt

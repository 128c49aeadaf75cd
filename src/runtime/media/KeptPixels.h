#pragma once

#include "runtime/media/Bitmap.h"
#include "runtime/media/TextFormat.h"

#include <chrono>

#include <list>
#include <span>
#include <string_view>

namespace rt {

/// Pixels that were dear to make, as shadows cast and texts drawn, found by a digest of all that they were made from.
/// So what a frame made is found again when the frame comes round with the same content, though its nodes are made
/// afresh, as pictures are found again at the sizes they were shown at. Those that nothing draws any more are kept for
/// a while, the latest first, within `budget::KEPT_IDLE_BYTES`; all of them are drawn from the budget of all pixels.
class KeptPixels
{
public:
    /// Digests of the things that pixels are made from, to be combined into one.
    class Digest
    {
    public:
        Digest& add(std::span<const std::uint32_t> pixels);
        Digest& add(std::span<const double> numbers);
        Digest& add(std::string_view text);
        Digest& add(const Rect& rect);
        Digest& add(const Color& color);
        Digest& add(const TextFormat& format);
        Digest& add(const BoxStyle& style);
        std::uint64_t value() const { return value_; }

    private:
        Digest& mix(std::uint64_t part);

        std::uint64_t value_ = 0;
    };

    /// The pixels kept under a digest, if any.
    std::optional<Bitmap> find(std::uint64_t digest);
    void keep(std::uint64_t digest, const Bitmap& bitmap);
    /// Frees those that nothing holds but this, after the latest of them that fit into the budget of idle ones, and
    /// those that nothing has asked for in a minute of `frameTime`, the time of the frames that show them.
    void trim(std::chrono::milliseconds frameTime);

    /// How many have been kept, one for each time that such pixels were made rather than found.
    std::uint64_t made() const { return made_; }

private:
    struct Entry
    {
        std::uint64_t digest;
        Bitmap bitmap;
        /// The time of the last trim before it was last asked for.
        std::chrono::milliseconds used;
    };

    /// The latest first.
    std::list<Entry> entries_;
    std::uint64_t made_ = 0;
    std::chrono::milliseconds now_{0};
};

} // namespace rt

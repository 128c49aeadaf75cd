#pragma once

#include "runtime/media/Image.h"
#include "runtime/media/PixelBudget.h"

#include <list>
#include <span>

namespace rt {

/// Pictures at the pixel sizes at which they are shown, so that each is decoded and filtered once.
class PictureCache
{
public:
    /// One way of showing an image.
    struct Rendition
    {
        /// The part shown, in the image's design pixels.
        Rect crop;
        PixelSize pixels;
        /// The border that is not stretched: its width in the image's design pixels, and its size in the result.
        double slice = 0;
        Point slicePixels;

        bool operator==(const Rendition&) const = default;
    };

    /// The pixels stay cached for as long as somebody holds them. They are drawn from the budget of all pixels: past
    /// it, a new one comes with fewer pixels than asked for, and is drawn coarser.
    std::shared_ptr<const Surface> get(const std::shared_ptr<const Image>& image, const Rendition& rendition);
    /// A whole picture, to be decoded at so many pixels.
    struct Order
    {
        std::shared_ptr<const Image> image;
        PixelSize pixels;
    };
    /// Decodes whole pictures several at once, each on a thread of its own, so that showing them, or parts of them at
    /// the same scale, then costs no decoding. What is held already, or does not fit the budget, is left alone.
    void decodeAhead(std::span<const Order> orders);
    /// Frees the large pictures that nobody holds, and all but the latest of the small ones.
    void trim();
    /// The same, but only after something has been added: until then no more is held than at the last trim.
    void trimIfGrown();

    /// The memory of all that is decoded, its share of the budget of all pixels.
    std::size_t bytes() const;
    /// What decoding and filtering pictures on this thread has taken so far, in pixels composited at the same cost.
    std::uint64_t work() const { return work_; }

private:
    struct Entry
    {
        std::weak_ptr<const Image> image;
        Rendition rendition;
        std::shared_ptr<const Surface> surface;
        pixels::Hold hold;
        /// Decoded from the picture's file rather than filtered from other pixels. Only these are filtered into other
        /// sizes, so that no size is a copy of a copy, blurred twice.
        bool fromFile = false;
    };

    std::shared_ptr<const Surface> lookUp(const std::shared_ptr<const Image>& image, const Rendition& rendition,
                                          bool mayShrink);
    /// The entry of exactly that rendition of the picture, or the end.
    std::list<Entry>::iterator find(const std::shared_ptr<const Image>& image, const Rendition& rendition);
    /// A whole rendition that is held at about the scale of a part, so that cutting the part out of it takes next to no
    /// filtering.
    std::shared_ptr<const Surface> heldAtScaleOf(const std::shared_ptr<const Image>& image,
                                                 const Rendition& part) const;
    /// The rendition, or a smaller one that fits into what the budget leaves. Making room spares the picture's own
    /// other sizes, which the new one may be filtered from.
    Rendition affordable(const std::shared_ptr<const Image>& image, Rendition rendition);
    /// `fromFile` tells whether the result was decoded from the picture's file.
    std::unique_ptr<Surface> render(const std::shared_ptr<const Image>& image, const Rendition& rendition,
                                    bool& fromFile);
    /// A whole picture at a size. Filtering pixels that are held already takes a tenth of the time of decoding the file
    /// again, so a picture shown at a thousand sizes is decoded twice, not a thousand times.
    std::unique_ptr<Surface> renderWhole(const std::shared_ptr<const Image>& image, PixelSize pixels, bool& fromFile);
    /// Decodes or filters pixels, and counts the work.
    std::unique_ptr<Surface> decoded(const Image& image, PixelSize pixels);
    std::unique_ptr<Surface> filtered(const Surface& source, const Rect& from, PixelSize pixels);
    /// Of the whole copies of the picture decoded from its file, the smallest with at least so many pixels.
    std::shared_ptr<const Surface> decodedWithAtLeast(const std::shared_ptr<const Image>& image,
                                                      PixelSize pixels) const;
    /// Of the small and of the large pictures that nobody holds, keeps the latest that fit into so many bytes, and
    /// all those of the spared picture.
    void dropIdle(std::size_t smallBudget, std::size_t largeBudget, const Image* spared = nullptr);

    /// The latest first.
    std::list<Entry> entries_;
    bool grown_ = false;
    std::uint64_t work_ = 0;
};

PictureCache& pictureCache();

} // namespace rt

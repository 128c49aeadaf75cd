#pragma once

#include "runtime/media/Image.h"
#include "runtime/media/PixelBudget.h"

#include <list>
#include <map>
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

private:
    struct Entry
    {
        std::weak_ptr<const Image> image;
        Rendition rendition;
        std::shared_ptr<const Surface> surface;
        pixels::Hold hold;
        /// All of the picture, unsliced, at some size.
        bool whole = false;
        /// Decoded from the picture's file, or halved from such pixels. Only these are filtered into other sizes, so
        /// that no size is filtered from a filtered copy, blurred twice: halving averages squares of four pixels, as
        /// filtering down does anyway.
        bool source = false;
    };
    using Entries = std::list<Entry>;
    struct Key
    {
        std::weak_ptr<const Image> image;
        Rendition rendition;
    };
    /// By the picture, and then by the bits of the rendition's numbers, which order every one of them.
    struct KeyOrder
    {
        bool operator()(const Key& one, const Key& other) const;
    };
    /// What is held of one picture whole, at whatever sizes.
    struct Wholes
    {
        std::size_t copies = 0;
        std::vector<Entries::iterator> sources;
    };

    std::shared_ptr<const Surface> lookUp(const std::shared_ptr<const Image>& image, const Rendition& rendition,
                                          bool mayShrink);
    /// The entry of exactly that rendition of the picture, or the end.
    Entries::iterator find(const std::shared_ptr<const Image>& image, const Rendition& rendition);
    /// Holds the pixels as the latest of that rendition.
    Entries::iterator keep(const std::shared_ptr<const Image>& image, const Rendition& rendition,
                           std::shared_ptr<const Surface> surface, bool source);
    Entries::iterator erase(Entries::iterator entry);
    /// The sources held of the picture.
    std::span<const Entries::iterator> sourcesOf(const std::shared_ptr<const Image>& image) const;
    /// A whole rendition that is held at about the scale of a part, so that cutting the part out of it takes next to no
    /// filtering.
    std::shared_ptr<const Surface> heldAtScaleOf(const std::shared_ptr<const Image>& image,
                                                 const Rendition& part) const;
    /// The rendition, or a smaller one that fits into what the budget leaves. Making room spares the picture's own
    /// other sizes, which the new one may be filtered from.
    Rendition affordable(const std::shared_ptr<const Image>& image, Rendition rendition);
    /// `fromFile` tells whether the result was decoded from the picture's file.
    std::shared_ptr<const Surface> render(const std::shared_ptr<const Image>& image, const Rendition& rendition,
                                          bool& fromFile);
    /// A whole picture at a size. Filtering pixels that are held already takes a tenth of the time of decoding the file
    /// again, so a picture shown at a thousand sizes is decoded twice, not a thousand times.
    std::shared_ptr<const Surface> renderWhole(const std::shared_ptr<const Image>& image, PixelSize pixels,
                                               bool& fromFile);
    /// Of the sources of the picture, the smallest with at least so many pixels; failing that, the largest, if it
    /// holds all the picture's own pixels.
    std::shared_ptr<const Surface> sourceFor(const std::shared_ptr<const Image>& image, PixelSize pixels) const;
    /// Filtering takes time in the pixels that it reads, so a size under half of the source is filtered from a halving
    /// of it, and so on: then however many sizes a picture is shown at, each costs about its own pixels.
    std::shared_ptr<const Surface> filtered(const std::shared_ptr<const Image>& image,
                                            std::shared_ptr<const Surface> source, PixelSize pixels);
    std::shared_ptr<const Surface> halving(const std::shared_ptr<const Image>& image, const Surface& source);
    /// Of the small and of the large pictures that nobody holds, keeps the latest that fit into so many bytes, and
    /// all those of the spared picture.
    void dropIdle(std::size_t smallBudget, std::size_t largeBudget, const std::shared_ptr<const Image>& spared = {});

    /// The latest first.
    Entries entries_;
    std::map<Key, Entries::iterator, KeyOrder> byRendition_;
    std::map<std::weak_ptr<const Image>, Wholes, std::owner_less<>> wholes_;
    /// How many entries were left when room was last made since the last trim.
    std::size_t leftAfterMakingRoom_ = 0;
    bool grown_ = false;
};

PictureCache& pictureCache();

} // namespace rt

#include "runtime/media/PictureCache.h"

#include "runtime/base/Budgets.h"
#include "runtime/media/PixelBudget.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <thread>
#include <tuple>

namespace rt {
namespace {

constexpr std::size_t LARGEST_IDLE_PICTURE = 512 << 10;
constexpr std::size_t IDLE_BUDGET = 2 << 20;
/// Enough for a sheet whose parts are being cut out in turn with those of another.
constexpr std::size_t LARGE_IDLE_BUDGET_WHILE_PAINTING = 3 << 19;

Rect wholeOf(const Image& image)
{
    return {0, 0, image.size().width, image.size().height};
}

bool sameOwner(const std::weak_ptr<const Image>& one, const std::shared_ptr<const Image>& other)
{
    return !one.owner_before(other) && !other.owner_before(one);
}

auto bitsOf(const PictureCache::Rendition& rendition)
{
    const auto bits = [](double value) { return std::bit_cast<std::uint64_t>(value); };
    const Rect& crop = rendition.crop;
    return std::tuple{bits(crop.x),
                      bits(crop.y),
                      bits(crop.width),
                      bits(crop.height),
                      rendition.pixels.width,
                      rendition.pixels.height,
                      bits(rendition.slice),
                      bits(rendition.slicePixels.x),
                      bits(rendition.slicePixels.y)};
}

/// The edges of the three stretches into which a border cuts a length.
std::array<double, 4> cuts(double start, double length, double border)
{
    border = std::min(std::round(border), std::floor(length / 2));
    return {start, start + border, start + length - border, start + length};
}

std::unique_ptr<Surface> renderSliced(const Surface& source, const Rect& from, double border, PixelSize size,
                                      Point borderPixels)
{
    auto result = graphics().createSurface(size);
    const auto canvas = result->paint();
    canvas->setState({.clip = result->area()});
    const auto fromX = cuts(from.x, from.width, border);
    const auto fromY = cuts(from.y, from.height, border);
    const auto toX = cuts(0, size.width, borderPixels.x);
    const auto toY = cuts(0, size.height, borderPixels.y);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [&](const auto& xs, const auto& ys) {
                return Rect{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
            };
            const Rect to = cell(toX, toY);
            if (to.empty() || cell(fromX, fromY).empty())
                continue;
            const auto piece = source.resampled(cell(fromX, fromY), toPixelSize(to.width, to.height));
            canvas->drawSurface(*piece, piece->area(), to);
        }
    }
    return result;
}

} // namespace

bool PictureCache::KeyOrder::operator()(const Key& one, const Key& other) const
{
    if (one.image.owner_before(other.image))
        return true;
    if (other.image.owner_before(one.image))
        return false;
    return bitsOf(one.rendition) < bitsOf(other.rendition);
}

std::shared_ptr<const Surface> PictureCache::get(const std::shared_ptr<const Image>& image, const Rendition& rendition)
{
    return lookUp(image, rendition, true);
}

std::shared_ptr<const Surface> PictureCache::lookUp(const std::shared_ptr<const Image>& image,
                                                    const Rendition& rendition, bool mayShrink)
{
    auto found = find(image, rendition);
    if (found == entries_.end()) {
        bool fromFile = false;
        std::shared_ptr<const Surface> surface =
            render(image, mayShrink ? affordable(image, rendition) : rendition, fromFile);
        // Rendering may have kept these very pixels, as a source of other sizes.
        found = find(image, rendition);
        if (found == entries_.end() || found->surface != surface)
            found = keep(image, rendition, std::move(surface), fromFile);
    }
    entries_.splice(entries_.begin(), entries_, found);
    return found->surface;
}

void PictureCache::decodeAhead(std::span<const Order> orders)
{
    std::vector<Order> wanted;
    std::uint64_t bytesWanted = pixels::held();
    for (const Order& order : orders) {
        if (find(order.image, {wholeOf(*order.image), order.pixels}) != entries_.end())
            continue;
        bytesWanted += sizeof(std::uint32_t) * static_cast<std::uint64_t>(order.pixels.width) * order.pixels.height;
        if (bytesWanted <= budget::PIXEL_BYTES)
            wanted.push_back(order);
    }

    // Each decoding holds a picture's bytes and two sets of its pixels, so no more run at once than there are cores.
    const std::size_t atOnce = std::max(std::thread::hardware_concurrency(), 1U);
    std::list<Image::Decoding> running;
    std::size_t started = 0;
    for (const Order& order : wanted) {
        for (; started < wanted.size() && running.size() < atOnce; ++started)
            running.push_back(wanted[started].image->decodeAside(wanted[started].pixels));
        std::shared_ptr<const Surface> surface = running.front().take();
        running.pop_front();
        keep(order.image, {wholeOf(*order.image), order.pixels}, std::move(surface), true);
    }
}

PictureCache::Entries::iterator PictureCache::find(const std::shared_ptr<const Image>& image,
                                                   const Rendition& rendition)
{
    const auto found = byRendition_.find({image, rendition});
    return found != byRendition_.end() ? found->second : entries_.end();
}

PictureCache::Entries::iterator PictureCache::keep(const std::shared_ptr<const Image>& image,
                                                   const Rendition& rendition, std::shared_ptr<const Surface> surface,
                                                   bool source)
{
    pixels::Hold hold(surface->bytes());
    const bool whole = rendition.crop == wholeOf(*image) && rendition.slice == 0;
    entries_.push_front({image, rendition, std::move(surface), std::move(hold), whole, source});
    const auto entry = entries_.begin();
    // An older entry of the rendition, held by somebody still, stays until it is idle, but is no longer found.
    byRendition_.insert_or_assign({image, rendition}, entry);
    if (whole) {
        Wholes& wholes = wholes_[image];
        ++wholes.copies;
        if (source)
            wholes.sources.push_back(entry);
    }
    grown_ = true;
    return entry;
}

PictureCache::Entries::iterator PictureCache::erase(Entries::iterator entry)
{
    if (const auto indexed = byRendition_.find({entry->image, entry->rendition});
        indexed != byRendition_.end() && indexed->second == entry)
        byRendition_.erase(indexed);
    if (entry->whole) {
        const auto wholes = wholes_.find(entry->image);
        std::erase(wholes->second.sources, entry);
        if (--wholes->second.copies == 0)
            wholes_.erase(wholes);
    }
    return entries_.erase(entry);
}

std::span<const PictureCache::Entries::iterator>
PictureCache::sourcesOf(const std::shared_ptr<const Image>& image) const
{
    const auto wholes = wholes_.find(image);
    return wholes != wholes_.end() ? std::span(wholes->second.sources) : std::span<const Entries::iterator>();
}

PictureCache::Rendition PictureCache::affordable(const std::shared_ptr<const Image>& image, Rendition rendition)
{
    const PixelSize wanted = rendition.pixels;
    // Making room walks all that is held, so until the next trim it is done again only once twice as much is held: a
    // screen of thousands of pictures past the budget then costs a few walks, not one for each.
    if (pixels::affordableShare(wanted.width, wanted.height) < 1 && entries_.size() >= 2 * leftAfterMakingRoom_) {
        dropIdle(0, 0, image);
        leftAfterMakingRoom_ = entries_.size();
    }
    const double shrink = pixels::affordableShare(wanted.width, wanted.height);
    if (shrink >= 1)
        return rendition;
    rendition.pixels = toPixelSize(std::floor(wanted.width * shrink), std::floor(wanted.height * shrink));
    rendition.slicePixels = {rendition.slicePixels.x * shrink, rendition.slicePixels.y * shrink};
    return rendition;
}

std::shared_ptr<const Surface> PictureCache::render(const std::shared_ptr<const Image>& image,
                                                    const Rendition& rendition, bool& fromFile)
{
    fromFile = false;
    const Rect whole = wholeOf(*image);
    if (rendition.crop == whole && rendition.slice == 0)
        return renderWhole(image, rendition.pixels, fromFile);

    if (rendition.slice == 0) {
        if (const auto source = heldAtScaleOf(image, rendition)) {
            const Matrix intoSource =
                Matrix::scaling(source->size().width / whole.width, source->size().height / whole.height);
            return source->resampled(intoSource.map(rendition.crop), rendition.pixels);
        }
    }

    // Cut from the picture at its own size, whatever the budget leaves for the result.
    const auto source = lookUp(image, {whole, image->info().pixels}, false);
    const double density = image->info().density;
    const Rect from = Matrix::scaling(density, density).map(rendition.crop);
    if (rendition.slice == 0)
        return source->resampled(from, rendition.pixels);
    return renderSliced(*source, from, rendition.slice * density, rendition.pixels, rendition.slicePixels);
}

std::shared_ptr<const Surface> PictureCache::renderWhole(const std::shared_ptr<const Image>& image, PixelSize pixels,
                                                         bool& fromFile)
{
    if (auto source = sourceFor(image, pixels))
        return filtered(image, std::move(source), pixels);
    const bool shownAtAnotherSize = wholes_.contains(image);
    // The last screen's background goes first, so that this one's takes the same memory instead of more.
    dropIdle(std::numeric_limits<std::size_t>::max(), LARGE_IDLE_BUDGET_WHILE_PAINTING);
    if (!shownAtAnotherSize) {
        fromFile = true;
        return image->decode(pixels);
    }
    // A picture shown at a second size may be shown at many, so it is decoded once more, at its own size, and kept,
    // and each of its sizes is filtered from that.
    const PixelSize own = image->info().pixels;
    return filtered(image, keep(image, {wholeOf(*image), own}, image->decode(own), true)->surface, pixels);
}

std::shared_ptr<const Surface> PictureCache::sourceFor(const std::shared_ptr<const Image>& image,
                                                       PixelSize pixels) const
{
    const auto area = [](PixelSize size) { return static_cast<std::int64_t>(size.width) * size.height; };
    std::shared_ptr<const Surface> smallest;
    std::shared_ptr<const Surface> largest;
    for (const Entries::iterator& entry : sourcesOf(image)) {
        const PixelSize held = entry->surface->size();
        if (held.width >= pixels.width && held.height >= pixels.height &&
            (!smallest || area(held) < area(smallest->size())))
            smallest = entry->surface;
        if (!largest || area(held) > area(largest->size()))
            largest = entry->surface;
    }
    const PixelSize own = image->info().pixels;
    if (smallest || !largest || largest->size().width < own.width || largest->size().height < own.height)
        return smallest;
    return largest;
}

std::shared_ptr<const Surface> PictureCache::filtered(const std::shared_ptr<const Image>& image,
                                                      std::shared_ptr<const Surface> source, PixelSize pixels)
{
    const auto underHalfOf = [](int wanted, int held) { return held >= 2 * std::max(wanted, 1); };
    while (underHalfOf(pixels.width, source->size().width) && underHalfOf(pixels.height, source->size().height))
        source = halving(image, *source);
    if (source->size() == pixels)
        return source;
    return source->resampled(source->area(), pixels);
}

std::shared_ptr<const Surface> PictureCache::halving(const std::shared_ptr<const Image>& image, const Surface& source)
{
    const PixelSize half{(source.size().width + 1) / 2, (source.size().height + 1) / 2};
    for (const Entries::iterator& entry : sourcesOf(image)) {
        if (entry->surface->size() == half)
            return entry->surface;
    }
    return keep(image, {wholeOf(*image), half}, source.resampled(source.area(), half), true)->surface;
}

std::shared_ptr<const Surface> PictureCache::heldAtScaleOf(const std::shared_ptr<const Image>& image,
                                                           const Rendition& part) const
{
    const Rect whole = wholeOf(*image);
    for (const Entries::iterator& entry : sourcesOf(image)) {
        // Within a pixel of the part's size, so that any filtering is invisible.
        const PixelSize held = entry->surface->size();
        if (std::abs(part.crop.width * held.width / whole.width - part.pixels.width) <= 1 &&
            std::abs(part.crop.height * held.height / whole.height - part.pixels.height) <= 1)
            return entry->surface;
    }
    return nullptr;
}

void PictureCache::dropIdle(std::size_t smallBudget, std::size_t largeBudget,
                            const std::shared_ptr<const Image>& spared)
{
    for (auto entry = entries_.begin(); entry != entries_.end();) {
        bool drop = false;
        if (entry->surface.use_count() == 1 && !(spared && sameOwner(entry->image, spared))) {
            const std::size_t size = entry->surface->bytes();
            std::size_t& room = size > LARGEST_IDLE_PICTURE ? largeBudget : smallBudget;
            drop = entry->image.expired() || size > room;
            if (!drop)
                room -= size;
        }
        entry = drop ? erase(entry) : std::next(entry);
    }
}

void PictureCache::trim()
{
    dropIdle(IDLE_BUDGET, 0);
    leftAfterMakingRoom_ = 0;
    grown_ = false;
}

void PictureCache::trimIfGrown()
{
    if (grown_)
        trim();
}

std::size_t PictureCache::bytes() const
{
    std::size_t total = 0;
    for (const Entry& entry : entries_)
        total += entry.surface->bytes();
    return total;
}

} // namespace rt

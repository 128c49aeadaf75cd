#include "runtime/media/PictureCache.h"

#include "runtime/base/Budgets.h"
#include "runtime/media/PixelBudget.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <thread>

namespace rt {
namespace {

constexpr std::size_t LARGEST_IDLE_PICTURE = 512 << 10;
constexpr std::size_t IDLE_BUDGET = 2 << 20;
/// Enough for a sheet whose parts are being cut out in turn with those of another.
constexpr std::size_t LARGE_IDLE_BUDGET_WHILE_PAINTING = 3 << 19;
/// What decoding a pixel of a picture's file costs, and filtering a pixel from one size to another, read or written, in
/// pixels composited in the same time. The dearest pictures to decode for their pixels are JPEGs of noise: one of
/// 2048 x 1200 measured 40 ms, 16 ns a pixel, where compositing takes 0.5 ns; filtering it to half its size, 0.66 ms.
constexpr std::uint64_t DECODING_WORK = 32;
constexpr std::uint64_t FILTERING_WORK = 1;

std::uint64_t pixelsIn(double width, double height)
{
    return static_cast<std::uint64_t>(std::ceil(width) * std::ceil(height));
}

/// Filtering the pixels of `from` into so many, each read and each written.
std::uint64_t filteringWork(const Rect& from, PixelSize pixels)
{
    return FILTERING_WORK * (pixelsIn(from.width, from.height) + pixelsIn(pixels.width, pixels.height));
}

Rect wholeOf(const Image& image)
{
    return {0, 0, image.size().width, image.size().height};
}

/// Whether an entry holds all of the picture, unsliced, at some size.
template <class Entry>
bool holdsAllOf(const Entry& entry, const std::shared_ptr<const Image>& image)
{
    return entry.rendition.crop == wholeOf(*image) && entry.rendition.slice == 0 && entry.image.lock() == image;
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

std::shared_ptr<const Surface> PictureCache::get(const std::shared_ptr<const Image>& image, const Rendition& rendition)
{
    return lookUp(image, rendition, true);
}

std::shared_ptr<const Surface> PictureCache::lookUp(const std::shared_ptr<const Image>& image,
                                                    const Rendition& rendition, bool mayShrink)
{
    const auto found = find(image, rendition);
    if (found != entries_.end()) {
        entries_.splice(entries_.begin(), entries_, found);
    } else {
        bool fromFile = false;
        std::shared_ptr<const Surface> surface =
            render(image, mayShrink ? affordable(image, rendition) : rendition, fromFile);
        pixels::Hold hold(surface->bytes());
        entries_.push_front({image, rendition, std::move(surface), std::move(hold), fromFile});
        grown_ = true;
    }
    return entries_.front().surface;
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
        pixels::Hold hold(surface->bytes());
        entries_.push_front(
            {order.image, {wholeOf(*order.image), order.pixels}, std::move(surface), std::move(hold), true});
        grown_ = true;
    }
}

PictureCache::Rendition PictureCache::affordable(const std::shared_ptr<const Image>& image, Rendition rendition)
{
    const PixelSize wanted = rendition.pixels;
    if (pixels::affordableShare(wanted.width, wanted.height) < 1)
        dropIdle(0, 0, image.get());
    const double shrink = pixels::affordableShare(wanted.width, wanted.height);
    if (shrink >= 1)
        return rendition;
    rendition.pixels = toPixelSize(std::floor(wanted.width * shrink), std::floor(wanted.height * shrink));
    rendition.slicePixels = {rendition.slicePixels.x * shrink, rendition.slicePixels.y * shrink};
    return rendition;
}

std::unique_ptr<Surface> PictureCache::render(const std::shared_ptr<const Image>& image, const Rendition& rendition,
                                              bool& fromFile)
{
    fromFile = false;
    const Rect whole = wholeOf(*image);
    if (rendition.crop == whole && rendition.slice == 0)
        return renderWhole(image, rendition.pixels, fromFile);

    if (rendition.slice == 0) {
        if (const auto source = heldAtScaleOf(image, rendition)) {
            const Matrix intoSource =
                Matrix::scaling(source->size().width / whole.width, source->size().height / whole.height);
            return filtered(*source, intoSource.map(rendition.crop), rendition.pixels);
        }
    }

    // Cut from the picture at its own size, whatever the budget leaves for the result.
    const auto source = lookUp(image, {whole, image->info().pixels}, false);
    const double density = image->info().density;
    const Rect from = Matrix::scaling(density, density).map(rendition.crop);
    if (rendition.slice == 0)
        return filtered(*source, from, rendition.pixels);
    work_ += filteringWork(from, rendition.pixels);
    return renderSliced(*source, from, rendition.slice * density, rendition.pixels, rendition.slicePixels);
}

std::unique_ptr<Surface> PictureCache::renderWhole(const std::shared_ptr<const Image>& image, PixelSize pixels,
                                                   bool& fromFile)
{
    if (const auto source = decodedWithAtLeast(image, pixels))
        return filtered(*source, source->area(), pixels);
    const PixelSize own = image->info().pixels;
    const bool shownAtAnotherSize =
        std::ranges::any_of(entries_, [&](const Entry& entry) { return holdsAllOf(entry, image); });
    // The last screen's background goes first, so that this one's takes the same memory instead of more.
    dropIdle(std::numeric_limits<std::size_t>::max(), LARGE_IDLE_BUDGET_WHILE_PAINTING);
    if (!shownAtAnotherSize || (pixels.width >= own.width && pixels.height >= own.height)) {
        fromFile = true;
        return decoded(*image, pixels);
    }
    // A picture shown at a second size may be shown at many, so it is decoded once more, at its own size, and kept,
    // and each of its sizes is filtered from that.
    std::shared_ptr<const Surface> source = decoded(*image, own);
    pixels::Hold hold(source->bytes());
    entries_.push_front({image, {wholeOf(*image), own}, source, std::move(hold), true});
    return filtered(*source, source->area(), pixels);
}

std::unique_ptr<Surface> PictureCache::decoded(const Image& image, PixelSize pixels)
{
    work_ += DECODING_WORK * pixelsIn(image.info().pixels.width, image.info().pixels.height);
    return image.decode(pixels);
}

std::unique_ptr<Surface> PictureCache::filtered(const Surface& source, const Rect& from, PixelSize pixels)
{
    work_ += filteringWork(from, pixels);
    return source.resampled(from, pixels);
}

std::shared_ptr<const Surface> PictureCache::decodedWithAtLeast(const std::shared_ptr<const Image>& image,
                                                                PixelSize pixels) const
{
    std::shared_ptr<const Surface> best;
    for (const Entry& entry : entries_) {
        const PixelSize held = entry.surface->size();
        if (entry.fromFile && holdsAllOf(entry, image) && held.width >= pixels.width && held.height >= pixels.height &&
            (!best || held.width * held.height < best->size().width * best->size().height))
            best = entry.surface;
    }
    return best;
}

std::shared_ptr<const Surface> PictureCache::heldAtScaleOf(const std::shared_ptr<const Image>& image,
                                                           const Rendition& part) const
{
    const Rect whole = wholeOf(*image);
    const auto found = std::ranges::find_if(entries_, [&](const Entry& entry) {
        if (!holdsAllOf(entry, image))
            return false;
        // Within a pixel of the part's size, so that any filtering is invisible.
        const PixelSize held = entry.surface->size();
        return std::abs(part.crop.width * held.width / whole.width - part.pixels.width) <= 1 &&
               std::abs(part.crop.height * held.height / whole.height - part.pixels.height) <= 1;
    });
    return found != entries_.end() ? found->surface : nullptr;
}

std::list<PictureCache::Entry>::iterator PictureCache::find(const std::shared_ptr<const Image>& image,
                                                            const Rendition& rendition)
{
    return std::ranges::find_if(
        entries_, [&](const Entry& entry) { return entry.rendition == rendition && entry.image.lock() == image; });
}

void PictureCache::dropIdle(std::size_t smallBudget, std::size_t largeBudget, const Image* spared)
{
    entries_.remove_if([&](const Entry& entry) {
        if (entry.surface.use_count() > 1 || (spared && entry.image.lock().get() == spared))
            return false;
        const std::size_t size = entry.surface->bytes();
        std::size_t& room = size > LARGEST_IDLE_PICTURE ? largeBudget : smallBudget;
        if (entry.image.expired() || size > room)
            return true;
        room -= size;
        return false;
    });
}

void PictureCache::trim()
{
    dropIdle(IDLE_BUDGET, 0);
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

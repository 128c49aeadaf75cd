#include "runtime/media/PictureCache.h"

#include "runtime/media/PixelBudget.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace rt {
namespace {

constexpr std::size_t LARGEST_IDLE_PICTURE = 512 << 10;
constexpr std::size_t IDLE_BUDGET = 2 << 20;
/// Enough for a sheet whose parts are being cut out in turn with those of another.
constexpr std::size_t LARGE_IDLE_BUDGET_WHILE_PAINTING = 3 << 19;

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
    const auto found = std::ranges::find_if(
        entries_, [&](const Entry& entry) { return entry.rendition == rendition && entry.image.lock() == image; });
    if (found != entries_.end()) {
        entries_.splice(entries_.begin(), entries_, found);
    } else {
        std::shared_ptr<const Surface> surface = render(image, mayShrink ? affordable(rendition) : rendition);
        pixels::Hold hold(surface->bytes());
        entries_.push_front({image, rendition, std::move(surface), std::move(hold)});
        grown_ = true;
    }
    return entries_.front().surface;
}

PictureCache::Rendition PictureCache::affordable(Rendition rendition)
{
    const PixelSize wanted = rendition.pixels;
    if (pixels::affordableShare(wanted.width, wanted.height) < 1)
        dropIdle(0, 0);
    const double shrink = pixels::affordableShare(wanted.width, wanted.height);
    if (shrink >= 1)
        return rendition;
    rendition.pixels = toPixelSize(std::floor(wanted.width * shrink), std::floor(wanted.height * shrink));
    rendition.slicePixels = {rendition.slicePixels.x * shrink, rendition.slicePixels.y * shrink};
    return rendition;
}

std::unique_ptr<Surface> PictureCache::render(const std::shared_ptr<const Image>& image, const Rendition& rendition)
{
    const Rect whole{0, 0, image->size().width, image->size().height};
    if (rendition.crop == whole && rendition.slice == 0) {
        // The last screen's background goes first, so that this one's takes the same memory instead of more.
        dropIdle(std::numeric_limits<std::size_t>::max(), LARGE_IDLE_BUDGET_WHILE_PAINTING);
        return image->decode(rendition.pixels);
    }

    // Cut from the picture at its own size, whatever the budget leaves for the result.
    const auto source = lookUp(image, {whole, image->info().pixels}, false);
    const double density = image->info().density;
    const Rect from = Matrix::scaling(density, density).map(rendition.crop);
    if (rendition.slice == 0)
        return source->resampled(from, rendition.pixels);
    return renderSliced(*source, from, rendition.slice * density, rendition.pixels, rendition.slicePixels);
}

void PictureCache::dropIdle(std::size_t smallBudget, std::size_t largeBudget)
{
    entries_.remove_if([&](const Entry& entry) {
        if (entry.surface.use_count() > 1)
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

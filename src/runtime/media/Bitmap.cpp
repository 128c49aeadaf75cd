/*
 * Draws on shared blocks of pixels while callers speak in design coordinates. The drawing methods
 * map their area to real pixels and pass it through `touch`, which clips it and widens the record
 * of what has been drawn on; then they go on by way of the canvas or of the raw pixels. These two
 * exclude each other: `open` keeps a canvas for the drawings that follow, and `surface` closes it
 * before it gives the pixels out. Copied handles share all of this state, a running confinement
 * included.
 */
#include "runtime/media/Bitmap.h"

#include "runtime/events/Subscription.h"
#include "runtime/media/PixelBudget.h"
#include "runtime/media/Stamp.h"

#include <cmath>
#include <cstring>

namespace rt {
namespace {

/// The real pixels of a size at a density, as many as a surface and the budget allow.
PixelSize pixelsFor(Size size, Point density)
{
    return pixels::affordable(toPixelSize(size.width * density.x, size.height * density.y));
}

} // namespace

struct Bitmap::Pixels
{
    Size size;
    Point density;
    Point fullDensity;
    // Declared before `canvas`, so that it is destroyed after the canvas that paints on it.
    std::unique_ptr<Surface> surface;
    pixels::Hold hold;
    /// Stays open from one drawing to the next, until the pixels are read.
    std::unique_ptr<Canvas> canvas;
    /// In real pixels.
    Rect used;
    /// The real pixels that are being redrawn.
    std::optional<Rect> confinement;

    /// Takes the density that the surface's pixels give where they are fewer than asked for.
    void settle(Point asked)
    {
        // Needs the surface and `size` to be set. A length of 100 at density 2 wants 200 pixels;
        // given only 150, its density becomes 1.5. Given 201 where 200.5 were wanted, it stays 2.
        // A length of zero keeps what was asked, which avoids dividing by it.
        fullDensity = asked;
        const PixelSize made = surface->size();
        // Rounding to whole pixels is no loss of detail.
        const auto axis = [](double length, double wanted, int pixels) {
            return !(length > 0) || std::abs(pixels - length * wanted) < 1 ? wanted : pixels / length;
        };
        density = {axis(size.width, asked.x, made.width), axis(size.height, asked.y, made.height)};
    }

    Matrix toReal() const { return Matrix::scaling(density.x, density.y); }
    Matrix toDesign() const { return Matrix::scaling(1 / density.x, 1 / density.y); }

    Rect drawable() const { return confinement.value_or(surface->area()); }

    /// Notes a drawing within `area` of the real pixels, and gives those that it may touch.
    Rect touch(const Rect& area)
    {
        const Rect touched = area.aligned().intersected(drawable());
        // One rectangle covers all drawings, so two small ones in opposite corners make it span
        // everything between them.
        used = used.united(touched);
        return touched;
    }

    Canvas& open(const Matrix& transform, double opacity)
    {
        if (!canvas)
            canvas = surface->paint();
        // Set at every opening, as a canvas that stayed open still has the transform, opacity and
        // clip of the drawing before.
        canvas->setState({transform, opacity, drawable()});
        return *canvas;
    }
};

Bitmap::Bitmap() : pixels_(std::make_shared<Pixels>()) {}

Bitmap::Bitmap(Size size, Point density) : Bitmap()
{
    pixels_->size = size;
    pixels_->surface = graphics().createSurface(pixelsFor(size, density));
    pixels_->settle(density);
    pixels_->hold = pixels::Hold(pixels_->surface->bytes());
}

Bitmap::Bitmap(const Image& image, Point density) : Bitmap()
{
    const Size size = pixels_->size = image.size();
    pixels_->surface = image.decode(pixelsFor(size, density));
    pixels_->settle(density);
    pixels_->hold = pixels::Hold(pixels_->surface->bytes());
    // Any pixel of a picture may be opaque, so all of them count as drawn on.
    pixels_->used = pixels_->surface->area();
}

Bitmap Bitmap::ofWindow(Size size, Point density)
{
    Bitmap bitmap;
    Pixels& pixels = *bitmap.pixels_;
    pixels.size = size;
    // Not `pixelsFor`, which could give fewer pixels than the window has. `hold` stays as it was
    // made, so nothing is counted.
    pixels.surface = graphics().createSurface(toWindowSize(size.width * density.x, size.height * density.y));
    pixels.settle(density);
    return bitmap;
}

Size Bitmap::size() const
{
    return pixels_->size;
}

Point Bitmap::density() const
{
    return pixels_->density;
}

Point Bitmap::fullDensity() const
{
    return pixels_->fullDensity;
}

std::uint32_t Bitmap::pixel(Point point) const
{
    const Point real = pixels_->toReal().map(point);
    // Checked before the index is worked out. At density 2 on a surface 100 wide, the point (3, 2)
    // is real pixel (6, 4), at index 406.
    if (!surface().area().contains(real))
        return 0;
    return surface().pixels()[static_cast<int>(real.y) * surface().size().width + static_cast<int>(real.x)];
}

Rect Bitmap::usedArea() const
{
    return pixels_->toDesign().map(pixels_->used);
}

void Bitmap::redraw(const Rect& area, const std::function<void()>& drawing)
{
    const Rect real = pixels_->toReal().map(area).aligned().intersected(surface().area());
    // Pixels outside `used` are transparent already, so only the overlap is cleared.
    const Rect wiped = real.intersected(pixels_->used);
    const std::span<std::uint32_t> all = surface().pixels();
    const int stride = surface().size().width;
    for (auto row = static_cast<int>(wiped.y); row < wiped.bottom(); ++row)
        std::memset(&all[row * stride + static_cast<int>(wiped.x)], 0,
                    static_cast<std::size_t>(wiped.width) * sizeof(std::uint32_t));
    // When only a part was wiped, the old rectangle stays whole: too large does no harm, too small
    // would leave pixels unwiped later.
    if (wiped == pixels_->used)
        pixels_->used = {};

    pixels_->confinement = real;
    // Lifts the confinement when the scope ends, also when `drawing` throws.
    const Subscription release([this] { pixels_->confinement.reset(); });
    drawing();
}

void Bitmap::copyPixels(const Bitmap& source, Point corner, double opacity)
{
    const Point real = pixels_->toReal().map(corner);
    // Between equal densities the scale is 1, and rounding the corner puts pixel on pixel: 10.3 at
    // density 2 is 20.6 and lands on 21.
    const Matrix transform = Matrix::scaling(density().x / source.density().x, density().y / source.density().y)
                                 .then(Matrix::translation(std::round(real.x), std::round(real.y)));
    const Rect from = source.pixels_->used;
    if (from.empty() || pixels_->touch(transform.map(from)).empty())
        return;
    // Closes the source's canvas, if one is open, before its pixels are read.
    const Surface& pixels = source.surface();
    pixels_->open(transform, opacity).drawSurface(pixels, from, from);
}

void Bitmap::draw(const Bitmap& source, const Rect& from, const Matrix& transform, double opacity)
{
    const Matrix placing = transform.then(pixels_->toReal());
    const Rect touched = pixels_->touch(placing.map(Rect{0, 0, from.width, from.height}));
    if (touched.empty())
        return;
    // From the source's real pixels to its design pixels, then to the part's own corner, then to
    // the real pixels here.
    const Matrix fromSource = source.pixels_->toDesign().then(Matrix::translation(-from.x, -from.y)).then(placing);
    Stamp{source.surface(), source.pixels_->toReal().map(from), fromSource, opacity}.blendOver(surface(), touched);
}

void Bitmap::paint(const Rect& area, const std::function<void(Canvas&)>& painter)
{
    // The painter has to keep within `area`: the canvas clips to all that is drawable, and what
    // lies outside `used` is neither wiped nor copied.
    pixels_->touch(pixels_->toReal().map(area).grown(1));
    painter(pixels_->open(pixels_->toReal(), 1));
}

Surface& Bitmap::surface() const
{
    pixels_->canvas.reset();
    return *pixels_->surface;
}

} // namespace rt

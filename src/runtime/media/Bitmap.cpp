#include "runtime/media/Bitmap.h"

#include <algorithm>
#include <cmath>

namespace rt {
namespace {

class ChangeEvent : public Event
{
public:
    static constexpr EventType<ChangeEvent> CHANGE{"change"};

    explicit ChangeEvent(const Rect& where) : Event(CHANGE), area(where) {}

    Rect area;
};

} // namespace

struct Bitmap::Pixels
{
    Size size;
    Point density;
    std::unique_ptr<Surface> surface;
    /// Stays open from one drawing to the next, until the pixels are read.
    std::unique_ptr<Canvas> canvas;
    /// In real pixels.
    Rect used;
    EventDispatcher changes;

    Matrix toReal() const { return Matrix::scaling(density.x, density.y); }
    Matrix toDesign() const { return Matrix::scaling(1 / density.x, 1 / density.y); }

    /// Readies the canvas for a drawing within `area` of the real pixels.
    Canvas& open(const Rect& area, const Matrix& transform, double opacity)
    {
        if (!canvas)
            canvas = surface->paint();
        canvas->setState({transform, opacity, surface->area()});
        const Rect touched = area.aligned().intersected(surface->area());
        used = used.united(touched);
        changes.dispatchEvent(ChangeEvent(toDesign().map(touched)));
        return *canvas;
    }
};

Bitmap::Bitmap(Size size, Point density) : pixels_(std::make_shared<Pixels>())
{
    pixels_->size = size;
    pixels_->density = density;
    pixels_->surface = graphics().createSurface(toPixelSize(size.width * density.x, size.height * density.y));
}

Bitmap::Bitmap(const Image& image, Point density) : pixels_(std::make_shared<Pixels>())
{
    const Size size = pixels_->size = image.size();
    pixels_->density = density;
    pixels_->surface =
        graphics().decodePicture(image.bytes(), toPixelSize(size.width * density.x, size.height * density.y));
    pixels_->used = pixels_->surface->area();
}

Size Bitmap::size() const
{
    return pixels_->size;
}

Point Bitmap::density() const
{
    return pixels_->density;
}

std::uint32_t Bitmap::pixel(Point point) const
{
    const Point real = pixels_->toReal().map(point);
    if (!surface().area().contains(real))
        return 0;
    return surface().pixels()[static_cast<int>(real.y) * surface().size().width + static_cast<int>(real.x)];
}

Rect Bitmap::usedArea() const
{
    return pixels_->toDesign().map(pixels_->used);
}

void Bitmap::clear()
{
    const Rect used = std::exchange(pixels_->used, {});
    if (used.empty())
        return;
    const std::span<std::uint32_t> all = surface().pixels();
    const int stride = surface().size().width;
    for (auto row = static_cast<int>(used.y); row < used.bottom(); ++row)
        std::ranges::fill(all.subspan(row * stride + static_cast<int>(used.x), static_cast<int>(used.width)), 0);
    pixels_->changes.dispatchEvent(ChangeEvent(pixels_->toDesign().map(used)));
}

void Bitmap::copyPixels(const Bitmap& source, Point corner, double opacity)
{
    const Point real = pixels_->toReal().map(corner);
    const Matrix transform = Matrix::scaling(density().x / source.density().x, density().y / source.density().y)
                                 .then(Matrix::translation(std::round(real.x), std::round(real.y)));
    const Rect from = source.pixels_->used;
    if (from.empty())
        return;
    const Surface& pixels = source.surface();
    pixels_->open(transform.map(from), transform, opacity).drawSurface(pixels, from, from);
}

void Bitmap::draw(const Bitmap& source, const Rect& from, const Matrix& transform, double opacity)
{
    const Rect to{0, 0, from.width, from.height};
    const Matrix toReal = transform.then(pixels_->toReal());
    const Surface& pixels = source.surface();
    pixels_->open(toReal.map(to), toReal, opacity).drawSurface(pixels, source.pixels_->toReal().map(from), to);
}

void Bitmap::paint(const Rect& area, const std::function<void(Canvas&)>& painter)
{
    painter(pixels_->open(pixels_->toReal().map(area).grown(1), pixels_->toReal(), 1));
}

Surface& Bitmap::surface() const
{
    pixels_->canvas.reset();
    return *pixels_->surface;
}

Subscription Bitmap::onChange(Callback<void(const Rect&)> listener) const
{
    return pixels_->changes.addEventListener(
        ChangeEvent::CHANGE, [listener = std::move(listener)](const ChangeEvent& event) { listener(event.area); });
}

} // namespace rt

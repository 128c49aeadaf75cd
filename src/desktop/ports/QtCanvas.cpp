/*
 * Draws boxes, surfaces and text through a QPainter that stays open as long as its canvas. A
 * surface owns the image, and the canvas it hands out from paint() draws straight into that image,
 * so the surface must outlive the canvas. setState() comes before the drawing calls, which then
 * work under its clip, transform and opacity.
 */
#include "desktop/ports/QtCanvas.h"

#include "desktop/ports/QtConversions.h"
#include "desktop/ports/QtTextLayout.h"

#include <QBuffer>

namespace desktop {
namespace {

/// Qt's rasteriser counts in fixed point, and nothing so far out can be seen.
constexpr rt::Rect DRAWABLE{-1e6, -1e6, 2e6, 2e6};

QBrush brushFor(const rt::BoxStyle& style, const QRectF& box)
{
    // One stop gives a plain colour whatever its position; two or more run from the top edge to
    // the bottom.
    if (style.fill.size() < 2)
        return style.fill.empty() ? QBrush() : QBrush(toQt(style.fill.front().color));
    QLinearGradient gradient(box.topLeft(), box.bottomLeft());
    for (const rt::BoxStyle::Stop& stop : style.fill)
        gradient.setColorAt(stop.position, toQt(stop.color));
    return gradient;
}

/// Whether each pixel of `from` lands exactly on one of the canvas.
bool isWholeShift(const rt::Matrix& transform, const rt::Rect& from, const rt::Rect& to)
{
    const rt::Rect landing{to.x + transform.tx, to.y + transform.ty, from.width, from.height};
    // With a shift of 0.5, a target at x 10.5 lands on 11 and passes; with no shift it fails. Any
    // scaling or turning fails the comparison with a pure translation.
    return transform == rt::Matrix::translation(transform.tx, transform.ty) && to.width == from.width &&
           to.height == from.height && from == from.aligned() && landing == landing.aligned();
}

} // namespace

QtSurface::QtSurface(QImage image) : image_(std::move(image))
{
    // QImage reports failed allocation by being null, not by throwing.
    if (image_.isNull())
        throw std::bad_alloc();
    // The two formats that the raster painter is quick with.
    image_.convertTo(image_.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    image_.setDevicePixelRatio(1);
}

std::span<std::uint32_t> QtSurface::pixels()
{
    // Both formats take four bytes a pixel, so rows have no padding: 3 by 2 pixels are 24 bytes,
    // six values. bits() first detaches the image from copies that share its data.
    return {reinterpret_cast<std::uint32_t*>(image_.bits()), image_.sizeInBytes() / sizeof(std::uint32_t)};
}

std::unique_ptr<rt::Canvas> QtSurface::paint()
{
    return std::make_unique<QtCanvas>(image_);
}

std::unique_ptr<rt::Surface> QtSurface::resampled(const rt::Rect& from, rt::PixelSize size) const
{
    const QImage part = from == area() ? image_ : image_.copy(toQt(from).toAlignedRect());
    return std::make_unique<QtSurface>(
        part.scaled(size.width, size.height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

std::string QtSurface::encodeJpeg(int quality) const
{
    QBuffer buffer;
    if (!image_.save(&buffer, "JPEG", quality))
        throw std::runtime_error("the picture cannot be written as JPEG");
    return buffer.data().toStdString();
}

QtCanvas::QtCanvas(QPaintDevice& device)
    : painter_(&device),
      fromPixels_(QTransform::fromScale(1 / device.devicePixelRatio(), 1 / device.devicePixelRatio()))
{
}

void QtCanvas::setState(const State& state)
{
    // The painter reads a clip through its current transform, so the state's transform is taken
    // off first. It must then be set again even when unchanged, hence the test of newClip below,
    // which also keeps an empty state_ from being read.
    const bool newClip = !state_ || state_->clip != state.clip;
    if (newClip) {
        painter_.setTransform(fromPixels_);
        painter_.setClipRect(toQt(state.clip).toAlignedRect());
    }
    if (const rt::Matrix& m = state.transform; newClip || state_->transform != m)
        painter_.setTransform(QTransform(m.a, m.b, m.c, m.d, m.tx, m.ty) * fromPixels_);
    painter_.setOpacity(state.opacity);
    state_ = state;
}

void QtCanvas::drawBox(const rt::Rect& box, const rt::BoxStyle& style)
{
    const QRectF rect = toQt(box.intersected(DRAWABLE));
    const QBrush brush = brushFor(style, rect);
    if (style.radius <= 0 && style.strokeWidth <= 0) {
        if (!style.fill.empty())
            painter_.fillRect(rect, brush);
        return;
    }
    painter_.setRenderHint(QPainter::Antialiasing);
    painter_.setBrush(brush);
    painter_.setPen(style.strokeWidth > 0 ? QPen(toQt(style.stroke), style.strokeWidth) : QPen(Qt::NoPen));
    // A box of 40 by 10 with a radius of 8 is drawn with 5, half its shorter side.
    const double radius = std::min({style.radius, rect.width() / 2, rect.height() / 2});
    painter_.drawRoundedRect(rect, radius, radius);
    painter_.setRenderHint(QPainter::Antialiasing, false);
}

void QtCanvas::drawSurface(const rt::Surface& surface, const rt::Rect& from, const rt::Rect& to)
{
    // While smoothing is on, even a plain copy takes Qt's slow path, which shares its rows out among threads.
    const bool plainCopy = state_ && isWholeShift(state_->transform, from, to);
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, !plainCopy);
    painter_.drawImage(toQt(to), static_cast<const QtSurface&>(surface).image(), toQt(from));
}

void QtCanvas::drawText(const rt::TextLayout& layout, rt::Point origin)
{
    // Restoring puts back the transform that state_ records; otherwise setState() would skip
    // setting one that seems unchanged.
    painter_.save();
    painter_.setRenderHint(QPainter::Antialiasing);
    painter_.translate(origin.x, origin.y);
    static_cast<const QtTextLayout&>(layout).draw(painter_);
    painter_.restore();
}

} // namespace desktop

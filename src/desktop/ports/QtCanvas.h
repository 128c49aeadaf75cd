#pragma once

#include "runtime/media/Graphics.h"

#include <QImage>
#include <QPainter>

namespace desktop {

class QtSurface final : public rt::Surface
{
public:
    explicit QtSurface(QImage image);

    const QImage& image() const { return image_; }

    rt::PixelSize size() const override { return {image_.width(), image_.height()}; }
    std::span<std::uint32_t> pixels() override;
    std::unique_ptr<rt::Canvas> paint() override;
    std::unique_ptr<rt::Surface> resampled(const rt::Rect& from, rt::PixelSize size) const override;
    std::string encodeJpeg(int quality) const override;

private:
    QImage image_;
};

/// Draws on the real pixels of a window or a surface.
class QtCanvas final : public rt::Canvas
{
public:
    explicit QtCanvas(QPaintDevice& device);

    void setState(const State& state) override;
    void drawBox(const rt::Rect& box, const rt::BoxStyle& style) override;
    void drawSurface(const rt::Surface& surface, const rt::Rect& from, const rt::Rect& to) override;
    void drawText(const rt::TextLayout& layout, rt::Point origin) override;

private:
    QPainter painter_;
    /// Undoes the scaling that Qt applies on a dense screen.
    QTransform fromPixels_;
    std::optional<State> state_;
};

} // namespace desktop

#pragma once

#include "runtime/media/Image.h"

#include <functional>

namespace rt {

/// Pixels that code draws on. A `Bitmap` is a handle: its copies share the pixels.
///
/// Its size and all positions are design pixels; `density` says how many real pixels make one of them on each axis.
/// Made with the stage's density, it is as sharp as the screen and is shown, and copied to its like, without filtering.
/// Its pixels are drawn from the budget of all pixels: past that, or past what one surface may hold, it gets fewer
/// real pixels than its density asks for, and a density to match, so that it holds all its area, only coarser.
class Bitmap
{
public:
    /// Fully transparent.
    explicit Bitmap(Size size, Point density = {1, 1});
    Bitmap(const Image& image, Point density);
    /// A copy of a window, with all the pixels of the window's own. Like those it stands for, they are kept outside the
    /// budget.
    static Bitmap ofWindow(Size size, Point density);

    Size size() const;
    Point density() const;
    /// The density that it was made for, which is finer than its own where it was given fewer pixels.
    Point fullDensity() const;
    /// The real pixel under a point, as 0xAARRGGBB with the colours multiplied by alpha; 0 outside.
    std::uint32_t pixel(Point point) const;
    /// An area outside which it is transparent.
    Rect usedArea() const;

    /// Makes `area` transparent, and runs `drawing`, whose copying and drawing stay within it.
    void redraw(const Rect& area, const std::function<void()>& drawing);
    /// Blends the whole of another bitmap over this one, with its corner on the real pixel nearest to `corner`.
    void copyPixels(const Bitmap& source, Point corner, double opacity = 1);
    /// Blends the part `from` of another bitmap over this one, without smoothing. `transform` takes the part's own
    /// corner as its origin.
    void draw(const Bitmap& source, const Rect& from, const Matrix& transform, double opacity = 1);
    /// Lets `painter` draw within `area` on the canvas of the real pixels.
    void paint(const Rect& area, const std::function<void(Canvas&)>& painter);

    /// The pixels as they are now.
    Surface& surface() const;
    /// How many handles share its pixels, this one among them.
    long handles() const { return pixels_.use_count(); }
    std::string encodeJpeg(int quality) const { return surface().encodeJpeg(quality); }

    bool operator==(const Bitmap&) const = default;

private:
    struct Pixels;

    Bitmap();

    std::shared_ptr<Pixels> pixels_;
};

} // namespace rt

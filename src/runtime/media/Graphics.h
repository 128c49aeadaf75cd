#pragma once

#include "runtime/base/Geometry.h"
#include "runtime/media/TextFormat.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

class Canvas;

/// The nearest size that a surface can have. One of more pixels than a surface may have is shrunk to fit.
PixelSize toPixelSize(double width, double height);
/// The nearest size that a window can have: it may have more pixels than a surface, but no longer side.
PixelSize toWindowSize(double width, double height);
/// Whether something of this size in pixels can be held in a surface.
bool fitsSurface(const Rect& pixels);

/// Port: a block of pixels.
class Surface
{
public:
    virtual ~Surface() = default;

    virtual PixelSize size() const = 0;
    /// Row after row, as 0xAARRGGBB with the colours already multiplied by alpha.
    virtual std::span<std::uint32_t> pixels() = 0;
    /// A surface has at most one canvas at a time, and is not read while it has one.
    virtual std::unique_ptr<Canvas> paint() = 0;
    /// The part `from`, filtered to another size.
    virtual std::unique_ptr<Surface> resampled(const Rect& from, PixelSize size) const = 0;
    virtual std::string encodeJpeg(int quality) const = 0;

    Rect area() const { return {0, 0, static_cast<double>(size().width), static_cast<double>(size().height)}; }
    /// The memory that its pixels take.
    std::size_t bytes() const
    {
        return sizeof(std::uint32_t) * static_cast<std::size_t>(size().width) * static_cast<std::size_t>(size().height);
    }
};

/// How a rectangle is filled and outlined.
struct BoxStyle
{
    struct Stop
    {
        double position = 0;
        Color color;
    };

    /// A gradient from top (0) to bottom (1); one stop is a plain colour and none is no fill.
    std::vector<Stop> fill;
    double radius = 0;
    Color stroke;
    double strokeWidth = 0;
};

/// Port: text broken into lines. Positions in the text count characters.
class TextLayout
{
public:
    virtual ~TextLayout() = default;

    /// The width of the longest line and the height of all.
    virtual Size size() const = 0;
    /// A rectangle of no width before the character.
    virtual Rect caret(std::size_t position) const = 0;
    virtual std::size_t positionAt(Point point) const = 0;
};

/// Port: something to draw on.
class Canvas
{
public:
    /// Where, how strongly and within what the next shapes are drawn.
    struct State
    {
        /// To the canvas's pixels.
        Matrix transform;
        double opacity = 1;
        /// In the canvas's pixels.
        Rect clip;
    };

    virtual ~Canvas() = default;

    virtual void setState(const State& state) = 0;
    virtual void drawBox(const Rect& box, const BoxStyle& style) = 0;
    /// Blends the pixels `from` of a surface over the rectangle `to`.
    virtual void drawSurface(const Surface& surface, const Rect& from, const Rect& to) = 0;
    virtual void drawText(const TextLayout& layout, Point origin) = 0;
};

struct PictureInfo
{
    PixelSize pixels;
    /// Pixels to a design pixel: 2 for a picture of 192 dpi, otherwise 1.
    int density = 1;
    /// What checking it whole takes, counted in the pixels of the slowest pictures to decode.
    std::uint64_t checkingWork = 0;
};

/// Port: pixels, picture formats and fonts.
class Graphics
{
public:
    virtual ~Graphics() = default;

    /// Fully transparent.
    virtual std::unique_ptr<Surface> createSurface(PixelSize size) = 0;
    /// Throws, with the reason, unless the bytes begin as a PNG or JPEG picture of a sane size.
    virtual PictureInfo inspectPicture(std::string_view bytes) = 0;
    /// Throws, with the reason, unless a picture that has passed `inspectPicture` is whole. As slow as decoding it.
    /// This and decoding take the bytes, which they change, so that no other copy of the file is made.
    virtual void checkPicture(std::string bytes) = 0;
    /// Decodes a picture that has passed `inspectPicture`, at any size. Throws when it is damaged. It may be called on
    /// any thread, and several times at once: it touches nothing but its bytes and the surface that it makes.
    virtual std::unique_ptr<Surface> decodePicture(std::string bytes, PixelSize size) = 0;

    /// Aligns each line within `width`, and with `wrap` breaks it there. The first run gives alignment and leading.
    virtual std::unique_ptr<TextLayout> layOut(std::span<const TextRun> runs, double width, bool wrap) = 0;
    /// Makes a font file's families usable by name, for as long as this lives. Throws, with the reason, when the bytes
    /// are no font, or when they would pass a budget of fonts together with those registered before.
    virtual void registerFont(std::string_view bytes) = 0;
    /// How many fonts have been registered. Each may give a family that texts name other letters, so that what is kept
    /// of a text drawn before it is not found again.
    virtual std::uint64_t fontsRegistered() const = 0;
};

Graphics& graphics();

} // namespace rt

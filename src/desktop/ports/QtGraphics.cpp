#include "desktop/ports/QtGraphics.h"

#include "desktop/ports/PictureFilter.h"
#include "desktop/ports/QtCanvas.h"
#include "desktop/ports/QtTextLayout.h"
#include "runtime/base/Budgets.h"

#include <QBuffer>
#include <QFontDatabase>
#include <QImageReader>

namespace desktop {
namespace {

constexpr std::string_view PNG_START = "\x89PNG";
constexpr std::string_view JPEG_START = "\xFF\xD8";
constexpr std::string_view JPEG_SCAN = "\xFF\xDA";
constexpr std::string_view JPEG_END = "\xFF\xD9";
/// How the headers say 192 dpi: as 7559 pixels to the metre, and in inches after the two bytes of a version.
constexpr std::string_view PNG_DOUBLE_DENSITY{"pHYs\0\0\x1D\x87", 8};
constexpr std::string_view JFIF_DOUBLE_DENSITY{"\x01\0\xC0", 3};
constexpr std::size_t JFIF_DENSITY_AT = 13;
/// In the header, which the filter has found first: after the signature, the chunk's frame, the width and the height.
constexpr std::size_t PNG_DEPTH_AT = 24;

static_assert(rt::budget::PICTURE_SIDE <= rt::budget::MAX_SURFACE_SIDE, "a picture is decoded into one surface");

void checkFileSize(std::string_view bytes)
{
    if (bytes.size() > rt::budget::PICTURE_FILE_BYTES)
        rt::budget::overBudget("the picture", "holds", rt::budget::PICTURE_FILE_BYTES, "bytes");
}

/// Reads PNG and JPEG alone, so that no outside file reaches any other of Qt's decoders, and only what they need of
/// those.
class PictureReader
{
public:
    /// `work`, when there is one, is told what decoding a JPEG takes.
    explicit PictureReader(std::string bytes, JpegWork* work = nullptr) : isJpeg(bytes.starts_with(JPEG_START))
    {
        if (!isJpeg && !bytes.starts_with(PNG_START))
            throw std::runtime_error("not a PNG or JPEG picture");
        checkFileSize(bytes);
        drawable_ = isJpeg ? drawableJpeg(std::move(bytes), work) : drawablePng(std::move(bytes));
        buffer_.setData(QByteArray::fromRawData(drawable_.data(), static_cast<qsizetype>(drawable_.size())));
        reader_.setDevice(&buffer_);
        reader_.setFormat(isJpeg ? "jpeg" : "png");
        reader_.setAutoDetectImageFormat(false);
    }

    QSize size() const { return reader_.size(); }

    /// A JPEG is scaled while it is decoded, which saves most of the work.
    QImage read(QSize wanted)
    {
        if (isJpeg)
            reader_.setScaledSize(wanted);
        QImage image = reader_.read();
        if (image.isNull())
            throw std::runtime_error("the picture cannot be decoded");
        return image;
    }

    const bool isJpeg;

private:
    std::string drawable_;
    QBuffer buffer_;
    QImageReader reader_;
};

/// Qt tells a picture's resolution only once it has decoded all of it.
bool hasDoubleDensity(std::string_view bytes)
{
    if (bytes.starts_with(JPEG_START))
        return bytes.substr(JFIF_DENSITY_AT).starts_with(JFIF_DOUBLE_DENSITY);
    return bytes.substr(0, bytes.find("IDAT")).find(PNG_DOUBLE_DENSITY) != bytes.npos;
}

/// Qt decodes a PNG of 16 bits a channel at that depth before it is converted to the surface's 8 bits.
bool hasDeepChannels(std::string_view bytes)
{
    return bytes.starts_with(PNG_START) && bytes.size() > PNG_DEPTH_AT && bytes[PNG_DEPTH_AT] == 16;
}

/// What checking a picture whole takes, in the pixels of a PNG: the decoder's slowest, some 30 ns each when the rows
/// are interlaced and filtered against their neighbours. A PNG of 16 bits a channel takes nearly twice as long a pixel,
/// and four are counted, as its budget of pixels does. A JPEG is checked at an eighth of its size, so that what counts
/// is its scans, each of which passes over all its coefficients at under a thirtieth of a pixel's time, and its coded
/// bytes: those of a picture in several scans are refinements that take a pixel's time each, and those of one scan half
/// of that.
std::uint64_t checkingWork(std::string_view bytes, std::uint64_t pixels, const JpegWork& jpeg)
{
    constexpr std::uint64_t COEFFICIENTS_A_PIXEL = 32;
    constexpr std::uint64_t CODED_BYTES_A_PIXEL_IN_ONE_SCAN = 2;
    if (!bytes.starts_with(JPEG_START))
        return hasDeepChannels(bytes) ? 4 * pixels : pixels;
    const std::uint64_t coded = jpeg.scans > 1 ? jpeg.codedBytes : jpeg.codedBytes / CODED_BYTES_A_PIXEL_IN_ONE_SCAN;
    return jpeg.scans * jpeg.coefficients / COEFFICIENTS_A_PIXEL + coded;
}

} // namespace

std::unique_ptr<rt::Surface> QtGraphics::createSurface(rt::PixelSize size)
{
    QImage image(size.width, size.height, QImage::Format_ARGB32_Premultiplied);
    image.fill(0);
    return std::make_unique<QtSurface>(std::move(image));
}

rt::PictureInfo QtGraphics::inspectPicture(std::string_view bytes)
{
    checkFileSize(bytes);
    JpegWork jpeg;
    const QSize size = PictureReader(std::string(bytes), &jpeg).size();
    if (size.isEmpty())
        throw std::runtime_error("the picture cannot be decoded");
    if (static_cast<std::uint64_t>(std::max(size.width(), size.height())) > rt::budget::PICTURE_SIDE)
        rt::budget::overBudget("the picture", "has a side of", rt::budget::PICTURE_SIDE, "pixels");
    const std::uint64_t pixels = static_cast<std::uint64_t>(size.width()) * static_cast<std::uint64_t>(size.height());
    if (pixels > rt::budget::PICTURE_PIXELS)
        rt::budget::overBudget("the picture", "has", rt::budget::PICTURE_PIXELS, "pixels");
    if (hasDeepChannels(bytes) && pixels > rt::budget::DEEP_PICTURE_PIXELS)
        rt::budget::overBudget("the picture, of 16 bits a channel,", "has", rt::budget::DEEP_PICTURE_PIXELS, "pixels");
    return {{size.width(), size.height()}, hasDoubleDensity(bytes) ? 2 : 1, checkingWork(bytes, pixels, jpeg)};
}

void QtGraphics::checkPicture(std::string bytes)
{
    // The decoder would fill what is missing with grey.
    const bool cutShort = bytes.starts_with(JPEG_START) && bytes.find(JPEG_END, bytes.rfind(JPEG_SCAN)) == bytes.npos;
    PictureReader reader(std::move(bytes));
    if (cutShort)
        throw std::runtime_error("the picture is cut short");
    reader.read((reader.size() / 8).expandedTo({1, 1}));
}

std::unique_ptr<rt::Surface> QtGraphics::decodePicture(std::string bytes, rt::PixelSize size)
{
    auto surface = std::make_unique<QtSurface>(PictureReader(std::move(bytes)).read({size.width, size.height}));
    if (surface->size() == size)
        return surface;
    return surface->resampled(surface->area(), size);
}

std::unique_ptr<rt::TextLayout> QtGraphics::layOut(std::span<const rt::TextRun> runs, double width, bool wrap)
{
    return std::make_unique<QtTextLayout>(runs, width, wrap);
}

QtGraphics::~QtGraphics()
{
    for (const int id : fontIds_)
        QFontDatabase::removeApplicationFont(id);
}

void QtGraphics::registerFont(std::string_view bytes)
{
    rt::FontInfo fonts = fonts_;
    fonts += rt::inspectFont(bytes);
    rt::checkFonts(fonts, "with the fonts registered before it, the font");
    const std::string font = rt::textFont(bytes);
    const int id = QFontDatabase::addApplicationFontFromData({font.data(), static_cast<qsizetype>(font.size())});
    if (id < 0)
        throw std::runtime_error("the font cannot be read");
    fonts_ = fonts;
    fontIds_.push_back(id);
}

} // namespace desktop

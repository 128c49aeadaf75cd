/*
 * Keeps a picture's encoded bytes and decodes them on demand, at once or on another thread.
 * Accepting a picture may throw, whereas `decode` and `take` turn a runtime error into a report
 * and a clear surface of the size asked for.
 */
#include "runtime/media/Image.h"

#include "runtime/base/Console.h"

#include <stdexcept>

namespace rt {
namespace {

std::unique_ptr<Surface> unreadable(const std::runtime_error& error, PixelSize size)
{
    reportError(std::string("A picture cannot be shown: ") + error.what());
    return graphics().createSurface(size);
}

} // namespace

std::shared_ptr<const Image> Image::fromBytes(Blob bytes, Check check, const BeforeCheck& beforeCheck)
{
    auto image = std::make_shared<Image>();
    std::string encoded = bytes.read();
    image->info_ = graphics().inspectPicture(encoded);
    if (check == Check::Whole) {
        // Runs between the look at the header and the slow check, so a refusal here saves that
        // work.
        if (beforeCheck)
            beforeCheck(image->info_);
        graphics().checkPicture(std::move(encoded));
    }
    image->bytes_ = std::move(bytes);
    return image;
}

Size Image::size() const
{
    const double density = info_.density;
    return {info_.pixels.width / density, info_.pixels.height / density};
}

std::unique_ptr<Surface> Image::decode(PixelSize size) const
{
    try {
        return graphics().decodePicture(bytes_.read(), size);
    } catch (const std::runtime_error& error) {
        return unreadable(error, size);
    }
}

Image::Decoding Image::decodeAside(PixelSize size) const
{
    Decoding decoding(size);
    try {
        // The port and the bytes are fetched on this thread, as the captures are made. A failure
        // to read or to start a thread lands in the handler below.
        decoding.pixels_ = std::async(std::launch::async, [&port = graphics(), bytes = bytes_.read(), size]() mutable {
            return port.decodePicture(std::move(bytes), size);
        });
    } catch (const std::runtime_error&) {
        decoding.pixels_ = std::async(std::launch::deferred, [this, size] { return decode(size); });
    }
    return decoding;
}

std::unique_ptr<Surface> Image::Decoding::take()
{
    try {
        // Rethrows here what the other thread threw. The future gives its result only once.
        return pixels_.get();
    } catch (const std::runtime_error& error) {
        return unreadable(error, size_);
    }
}

} // namespace rt

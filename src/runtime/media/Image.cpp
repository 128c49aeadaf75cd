#include "runtime/media/Image.h"

#include "runtime/base/Console.h"

#include <stdexcept>

namespace rt {

std::shared_ptr<const Image> Image::fromBytes(Blob bytes, Check check, const BeforeCheck& beforeCheck)
{
    auto image = std::make_shared<Image>();
    std::string encoded = bytes.read();
    image->info_ = graphics().inspectPicture(encoded);
    if (check == Check::Whole) {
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
        reportError(std::string("A picture cannot be shown: ") + error.what());
        return graphics().createSurface(size);
    }
}

} // namespace rt

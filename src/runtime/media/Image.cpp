#include "runtime/media/Image.h"

namespace rt {

std::shared_ptr<const Image> Image::fromBytes(std::string bytes)
{
    auto image = std::make_shared<Image>();
    image->info_ = graphics().inspectPicture(bytes);
    image->bytes_ = std::move(bytes);
    return image;
}

Size Image::size() const
{
    const double density = info_.density;
    return {info_.pixels.width / density, info_.pixels.height / density};
}

} // namespace rt

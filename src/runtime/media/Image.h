#pragma once

#include "runtime/media/Graphics.h"

namespace rt {

/// A PNG or JPEG picture, kept encoded. Pixels are made only at the sizes at which it is shown.
class Image
{
public:
    /// Throws, with the reason, when the bytes are no picture.
    static std::shared_ptr<const Image> fromBytes(std::string bytes);

    /// In design pixels.
    Size size() const;
    const PictureInfo& info() const { return info_; }
    std::string_view bytes() const { return bytes_; }

private:
    std::string bytes_;
    PictureInfo info_;
};

} // namespace rt

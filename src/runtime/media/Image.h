#pragma once

#include "runtime/base/Blob.h"
#include "runtime/media/Graphics.h"

#include <functional>
#include <future>

namespace rt {

/// A PNG or JPEG picture, kept encoded. Pixels are made only at the sizes at which it is shown.
class Image
{
public:
    /// How much of a picture is tried out before it is accepted.
    enum class Check { Whole, Header };

    /// What is known of a picture before it is checked whole; this may refuse it by throwing.
    using BeforeCheck = std::function<void(const PictureInfo&)>;

    /// Throws, with the reason, when the bytes are no picture.
    static std::shared_ptr<const Image> fromBytes(Blob bytes, Check check = Check::Whole,
                                                  const BeforeCheck& beforeCheck = {});

    /// In design pixels.
    Size size() const;
    const PictureInfo& info() const { return info_; }
    /// A picture that has become unreadable is reported and comes out clear, since a painting cannot fail.
    std::unique_ptr<Surface> decode(PixelSize size) const;

    /// Pixels that another thread is making. That thread is handed the bytes, read here first, and the graphics port,
    /// and touches nothing else.
    class Decoding
    {
    public:
        /// Waits for the pixels; the same as `decode` would have given.
        std::unique_ptr<Surface> take();

    private:
        friend class Image;
        explicit Decoding(PixelSize size) : size_(size) {}

        PixelSize size_;
        std::future<std::unique_ptr<Surface>> pixels_;
    };
    /// The same as `decode`, done on another thread while this one goes on. When no thread can be had, or the bytes
    /// cannot be read, the work waits for `take`, on this thread. The image must outlive the decoding.
    Decoding decodeAside(PixelSize size) const;

private:
    Blob bytes_;
    PictureInfo info_;
};

} // namespace rt

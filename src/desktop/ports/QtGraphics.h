#pragma once

#include "runtime/media/Graphics.h"

namespace desktop {

class QtGraphics final : public rt::Graphics
{
public:
    std::unique_ptr<rt::Surface> createSurface(rt::PixelSize size) override;
    rt::PictureInfo inspectPicture(std::string_view bytes) override;
    void checkPicture(std::string bytes) override;
    std::unique_ptr<rt::Surface> decodePicture(std::string bytes, rt::PixelSize size) override;
    std::unique_ptr<rt::TextLayout> layOut(std::span<const rt::TextRun> runs, double width, bool wrap) override;
    bool registerFont(std::string_view bytes) override;
};

} // namespace desktop

/*
 * Declares the graphics port on Qt, which makes surfaces, checks and decodes pictures, and lays
 * out text. Its only state is the account of registered fonts.
 */
#pragma once

#include "runtime/media/FontFile.h"
#include "runtime/media/Graphics.h"

#include <vector>

namespace desktop {

class QtGraphics final : public rt::Graphics
{
public:
    QtGraphics() = default;
    // The destructor unregisters the fonts by their ids, so a copy would remove them a second
    // time.
    QtGraphics(const QtGraphics&) = delete;
    QtGraphics& operator=(const QtGraphics&) = delete;
    ~QtGraphics() override;

    std::unique_ptr<rt::Surface> createSurface(rt::PixelSize size) override;
    rt::PictureInfo inspectPicture(std::string_view bytes) override;
    void checkPicture(std::string bytes) override;
    std::unique_ptr<rt::Surface> decodePicture(std::string bytes, rt::PixelSize size) override;
    std::unique_ptr<rt::TextLayout> layOut(std::span<const rt::TextRun> runs, double width, bool wrap) override;
    void registerFont(std::string_view bytes) override;
    std::uint64_t fontsRegistered() const override { return fontIds_.size(); }

private:
    /// What the fonts registered so far hold, and the font library's ids of them.
    rt::FontInfo fonts_;
    std::vector<int> fontIds_;
};

} // namespace desktop

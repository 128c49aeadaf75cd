// A font that an overlay carries. The reader of its tables judges it before the font library sees it; a font that it
// lets through is registered with the library as the graphics port does, and must cost no more than the budgets of
// fonts say: neither in the heap nor in the main thread's time.

#include "Headless.h"
#include "Watch.h"
#include "desktop/ports/QtGraphics.h"
#include "runtime/base/Budgets.h"
#include "runtime/storage/Folder.h"

#include <stdexcept>

namespace {

/// What registered fonts may hold, and the bytes handed to the library besides, with a few MiB for the library's own
/// buffers while it reads a face.
constexpr std::uint64_t FONT_HEAP_BYTES = rt::budget::FONTS_BYTES + rt::budget::FONT_BYTES + 4 * rt::budget::MiB;

/// The font library reads its configuration and the system's fonts on first use, which no input should be charged for.
void warmUp()
{
    const std::string font =
        rt::Folder("/usr/share/fonts/truetype/liberation2").read("LiberationSans-Regular.ttf", rt::budget::FONT_BYTES);
    desktop::QtGraphics graphics;
    graphics.registerFont(font);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool warm = (fuzz::runningRuntime(), warmUp(), true);
    (void)warm;
    const std::string bytes = fuzz::bytesOf(data, size);
    const fuzz::Watch watch({FONT_HEAP_BYTES});
    {
        // Its own, so that every input is judged alone and leaves no font registered behind.
        desktop::QtGraphics graphics;
        try {
            graphics.registerFont(bytes);
        } catch (const std::runtime_error& error) {
            fuzz::noteRefusal(error.what());
        }
    }
    watch.check("judging and registering a font");
    return 0;
}

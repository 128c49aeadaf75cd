// A picture from outside the package, checked and decoded at its own size through the real graphics port, as a
// picture of a downloaded module or a house advert is. Whatever its bytes claim, that must stay within the decoding
// budget and within a second of the main thread.

#include "Headless.h"
#include "Watch.h"
#include "runtime/base/Budgets.h"
#include "runtime/media/Image.h"

namespace {

/// What decoding one picture may hold, and the pixels of the largest picture that may be decoded, which it makes.
constexpr std::uint64_t DECODING_HEAP_BYTES = rt::budget::DECODING_BYTES + 4 * rt::budget::PICTURE_PIXELS;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::runningRuntime();
    std::string bytes = fuzz::bytesOf(data, size);

    const fuzz::Watch watch({DECODING_HEAP_BYTES});
    try {
        const auto image = rt::Image::fromBytes(std::move(bytes));
        image->decode(image->info().pixels);
    } catch (const std::runtime_error&) {
        // Refused with its reason, as it should be.
    }
    watch.check("checking and decoding a picture");
    return 0;
}

// A picture from outside the package, checked and decoded at its own size through the real graphics port, as a
// picture of a downloaded module or a house advert is. Whatever its bytes claim, that must stay within the decoding
// budget and within a second of the main thread.

#include "Headless.h"
#include "Watch.h"
#include "runtime/base/Budgets.h"
#include "runtime/media/Image.h"

namespace {

/// The pixels of the largest picture that may be decoded, and the 32 MiB that decoding one file may take beside
/// them: a JPEG's coefficients, a PNG's rows.
constexpr std::uint64_t DECODING_HEAP_BYTES = 4 * rt::budget::PICTURE_PIXELS + 32 * rt::budget::MiB;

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

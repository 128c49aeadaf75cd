/*
 * Cuts PNG and JPEG files down to the parts that drawing needs, without decoding a pixel. Both
 * walks go from one length to the next, check each against what is left of the file before using
 * it, and hand what stays to `Kept`, which compacts the string in place. They stop at the end
 * marker, so anything behind it is dropped. A JPEG's scans and coefficients are counted on the
 * way, because the file's size does not tell what decoding will cost.
 */
#include "desktop/ports/PictureFilter.h"

#include "runtime/base/Budgets.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace desktop {
namespace {

constexpr std::string_view PNG_SIGNATURE{"\x89PNG\r\n\x1A\n", 8};
/// The frame of a chunk: its length and type before its data, and a checksum after it.
constexpr std::size_t PNG_FRAME = 12;
/// Those that drawing needs. The density is read beside the decoder, from the header chunks.
constexpr std::array<std::string_view, 6> PNG_KEPT = {"IHDR", "PLTE", "tRNS", "pHYs", "IDAT", "IEND"};

// A marker is two bytes, 0xFF and then one of these.
constexpr unsigned char JPEG_START = 0xD8;
constexpr unsigned char JPEG_END = 0xD9;
constexpr unsigned char JPEG_SCAN = 0xDA;
constexpr unsigned char JPEG_COMMENT = 0xFE;
/// JFIF's own application segment, and Adobe's, which says how the colours are stored. Other ones are metadata.
constexpr unsigned char JPEG_JFIF = 0xE0;
constexpr unsigned char JPEG_ADOBE = 0xEE;
/// Of a block's 64 coefficients, each of two bytes.
constexpr std::uint64_t COEFFICIENT_BYTES = 2;
constexpr std::uint64_t JPEG_BLOCK_BYTES = 64 * COEFFICIENT_BYTES;

[[noreturn]] void fail(const std::string& reason)
{
    throw std::runtime_error(reason);
}

// The caller makes sure that the bytes are there and are at most four. The cast keeps bytes from
// 0x80 up from being extended with sign bits. The bytes 1 and 2 give 1 * 256 + 2 = 258.
std::uint32_t bigEndian(std::string_view bytes, std::size_t at, std::size_t count)
{
    std::uint32_t value = 0;
    for (std::size_t index = 0; index < count; ++index)
        value = value << 8 | static_cast<unsigned char>(bytes[at + index]);
    return value;
}

// The type comes from a file that may be damaged, so it is quoted only when it is all letters;
// anything else could put control characters into the message.
std::string chunkName(std::string_view type)
{
    const bool isName = std::ranges::all_of(
        type, [](char letter) { return (letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z'); });
    return isName ? "the " + std::string(type) + " chunk" : "a chunk";
}

/// What a frame header says of the coefficients that a picture in several scans keeps.
std::uint64_t coefficientBytes(std::string_view frame)
{
    // Counted from the marker: its two bytes, two of length and one of precision come before the
    // height. From offset 10 on, each component has three bytes, the second of which holds its
    // sampling factors.
    constexpr std::size_t HEIGHT_AT = 5;
    constexpr std::size_t COMPONENTS_AT = 9;
    if (frame.size() < COMPONENTS_AT + 1)
        fail("the picture's frame header is damaged");
    const std::uint64_t height = bigEndian(frame, HEIGHT_AT, 2);
    const std::uint64_t width = bigEndian(frame, HEIGHT_AT + 2, 2);
    const std::size_t components = static_cast<unsigned char>(frame[COMPONENTS_AT]);
    if (frame.size() < COMPONENTS_AT + 1 + 3 * components)
        fail("the picture's frame header is damaged");

    std::uint64_t widest = 1;
    std::uint64_t highest = 1;
    const auto sampling = [&](std::size_t component) {
        const auto factors = static_cast<unsigned char>(frame[COMPONENTS_AT + 2 + 3 * component]);
        // The high half is the horizontal factor and the low half the vertical: 0x21 gives 2 and
        // 1. A zero is raised to 1, or its component would count no blocks.
        return std::pair<std::uint64_t, std::uint64_t>(std::max(factors >> 4, 1), std::max(factors & 0xF, 1));
    };
    for (std::size_t component = 0; component < components; ++component) {
        widest = std::max(widest, sampling(component).first);
        highest = std::max(highest, sampling(component).second);
    }
    // Rounded up to whole units of the largest factors. A picture of 100 by 50 with factors 2x2,
    // 1x1 and 1x1 has 115 / 16 = 7 columns and 65 / 16 = 4 rows, so 112 + 28 + 28 = 168 blocks, or
    // 21504 bytes.
    const std::uint64_t columns = (width + 8 * widest - 1) / (8 * widest);
    const std::uint64_t rows = (height + 8 * highest - 1) / (8 * highest);
    std::uint64_t blocks = 0;
    for (std::size_t component = 0; component < components; ++component)
        blocks += columns * sampling(component).first * rows * sampling(component).second;
    return blocks * JPEG_BLOCK_BYTES;
}

// The three left out lie in the same range but start no frame: 0xC4 and 0xCC define coding tables,
// and 0xC8 is reserved.
bool isFrameHeader(unsigned char marker)
{
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

bool isProgressive(unsigned char marker)
{
    return marker == 0xC2 || marker == 0xC6 || marker == 0xCA || marker == 0xCE;
}

/// Where the entropy-coded data that begins at `at` ends: at the first marker other than a restart.
std::size_t endOfScan(std::string_view bytes, std::size_t at)
{
    for (at = bytes.find('\xFF', at); at != bytes.npos && at + 1 < bytes.size(); at = bytes.find('\xFF', at + 1)) {
        const auto next = static_cast<unsigned char>(bytes[at + 1]);
        // A zero marks an 0xFF that is data, and a second 0xFF is fill, which the search looks at
        // next as a possible start of a marker.
        if (next != 0 && next != 0xFF && (next < 0xD0 || next > 0xD7))
            return at;
    }
    return bytes.size();
}

/// The parts of a file that are kept, each moved toward its start, behind those kept before it. A part is never kept
/// before the parts that come ahead of it, so it only ever moves over bytes that have been read.
class Kept
{
public:
    explicit Kept(std::string& bytes) : bytes_(bytes) {}

    void append(std::size_t at, std::size_t count)
    {
        // The two ranges may overlap when little has been dropped so far, which `memcpy` does not
        // allow.
        std::memmove(bytes_.data() + end_, bytes_.data() + at, count);
        end_ += count;
    }

    // Comes last: it cuts off the leftovers and moves the string out, which leaves nothing to
    // append to.
    std::string take()
    {
        bytes_.resize(end_);
        return std::move(bytes_);
    }

private:
    std::string& bytes_;
    std::size_t end_ = 0;
};

} // namespace

std::string drawablePng(std::string bytes)
{
    if (!bytes.starts_with(PNG_SIGNATURE))
        fail("not a PNG picture");
    Kept kept(bytes);
    kept.append(0, PNG_SIGNATURE.size());
    for (std::size_t at = PNG_SIGNATURE.size();;) {
        if (bytes.size() - at < PNG_FRAME)
            fail("the picture is cut short");
        const std::uint64_t length = bigEndian(bytes, at, 4);
        // A copy, because `append` may move other bytes over this place before the type is
        // compared with "IEND".
        const std::string type = bytes.substr(at + 4, 4);
        // The check above keeps this subtraction from wrapping. With 20 bytes left, a length of 8
        // still fits and 9 does not.
        if (length > bytes.size() - at - PNG_FRAME)
            fail(chunkName(type) + " runs past the end of the file");
        if (at == PNG_SIGNATURE.size() && type != "IHDR")
            fail("the picture does not begin with its header");
        if (std::ranges::find(PNG_KEPT, type) != PNG_KEPT.end())
            kept.append(at, PNG_FRAME + length);
        at += PNG_FRAME + length;
        if (type == "IEND")
            return kept.take();
    }
}

std::string drawableJpeg(std::string bytes, JpegWork* work)
{
    if (bytes.size() < 2 || bigEndian(bytes, 0, 2) != (0xFF00U | JPEG_START))
        fail("not a JPEG picture");
    Kept kept(bytes);
    kept.append(0, 2);
    std::uint64_t heldBytes = 0;
    bool progressive = false;
    std::uint64_t scans = 0;
    std::uint64_t codedBytes = 0;
    for (std::size_t at = 2;;) {
        if (bytes.size() - at < 2)
            fail("the picture is cut short");
        const auto marker = static_cast<unsigned char>(bytes[at + 1]);
        if (bytes[at] != '\xFF')
            fail("the picture is damaged");
        // Fill before a marker, of any number of bytes; it is stepped over and not kept.
        if (marker == 0xFF) {
            ++at;
            continue;
        }
        // This marker has no length behind it, so it is dealt with before one is read.
        if (marker == JPEG_END) {
            kept.append(at, 2);
            break;
        }
        if (bytes.size() - at < 4)
            fail("the picture is cut short");
        // The length counts its own two bytes but not the marker's, so less than 2 is impossible,
        // and a length of 16 makes a segment of 18 bytes.
        const std::size_t length = bigEndian(bytes, at + 2, 2);
        if (length < 2 || length > bytes.size() - at - 2)
            fail("a segment runs past the end of the file");
        // Measured before `append`, which may move the bytes that the view looks at.
        if (isFrameHeader(marker)) {
            heldBytes = coefficientBytes(std::string_view(bytes).substr(at, 2 + length));
            progressive = isProgressive(marker);
        }
        const bool metadata = marker == JPEG_COMMENT || (marker > JPEG_JFIF && marker <= 0xEF && marker != JPEG_ADOBE);
        if (!metadata)
            kept.append(at, 2 + length);
        at += 2 + length;
        if (marker == JPEG_SCAN) {
            if (++scans > rt::budget::JPEG_SCANS)
                rt::budget::overBudget("the picture", "has", rt::budget::JPEG_SCANS, "scans");
            // The data behind a scan's header has no length of its own, so its end has to be
            // searched for.
            const std::size_t end = endOfScan(bytes, at);
            kept.append(at, end - at);
            codedBytes += end - at;
            at = end;
        }
    }
    // Only known once all scans are counted. A single scan that is not progressive can be decoded
    // a few rows at a time, so its coefficients need not be kept, however large the picture.
    if ((progressive || scans > 1) && heldBytes > rt::budget::JPEG_COEFFICIENT_BYTES)
        rt::budget::overBudget("the picture, in several scans,", "keeps", rt::budget::JPEG_COEFFICIENT_BYTES,
                               "bytes of coefficients");
    // Filled only when the picture has passed every check. The 21504 bytes of the example above
    // are reported as 10752 coefficients.
    if (work != nullptr)
        *work = {scans, heldBytes / COEFFICIENT_BYTES, codedBytes};
    return kept.take();
}

} // namespace desktop

#include "support/Hostile.h"

#include <zlib.h>

namespace test {
namespace {

std::string bigEndian(std::uint32_t value, int bytes)
{
    std::string text;
    for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8)
        text += static_cast<char>(value >> shift & 0xFF);
    return text;
}

std::string littleEndian(std::uint64_t value, int bytes)
{
    std::string text;
    for (int index = 0; index < bytes; ++index)
        text += static_cast<char>(value >> 8 * index & 0xFF);
    return text;
}

std::string oggPage(const std::string& lacing, const std::string& body, std::uint32_t sequence)
{
    return "OggS" + std::string(2, '\0') + littleEndian(0, 8) + littleEndian(1, 4) + littleEndian(sequence, 4) +
           littleEndian(0, 4) + static_cast<char>(lacing.size()) + lacing + body;
}

} // namespace

std::string pngChunk(const std::string& type, const std::string& data)
{
    const std::string checked = type + data;
    const auto crc = crc32(0, reinterpret_cast<const Bytef*>(checked.data()), checked.size());
    return bigEndian(data.size(), 4) + checked + bigEndian(crc, 4);
}

std::string claimedPngChunk(const std::string& type)
{
    return bigEndian(0x7FFFFF00, 4) + type + "Comment" + '\0';
}

std::string onePixelPng(const std::string& before, const std::string& after)
{
    const std::string header = bigEndian(1, 4) + bigEndian(1, 4) + std::string{8, 0, 0, 0, 0};
    // A filter byte and a grey value, deflated.
    const std::string pixel{"\x78\x9C\x63\x68\x00\x00\x00\x82\x00\x81", 10};
    return std::string("\x89PNG\r\n\x1A\n", 8) + pngChunk("IHDR", header) + before + pngChunk("IDAT", pixel) + after +
           pngChunk("IEND", "");
}

std::string progressiveJpeg(int width, int height)
{
    std::string frame = "\xFF\xC2" + bigEndian(17, 2) + '\x08' + bigEndian(height, 2) + bigEndian(width, 2) + '\x03';
    for (const char component : {1, 2, 3})
        frame += std::string{component, 0x11, 0};
    const std::string scan = "\xFF\xDA" + bigEndian(8, 2) + std::string{1, 1, 0, 0, 0, 0} + '\0';
    return "\xFF\xD8" + frame + scan + "\xFF\xD9";
}

std::string longOgg(double seconds)
{
    constexpr int RATE = 44100;
    // Long blocks of 2048 samples, of which a packet adds half.
    const std::string identification = std::string("\x01vorbis", 7) + littleEndian(0, 4) + '\x02' +
                                       littleEndian(RATE, 4) + std::string(12, '\0') + '\xB8' + '\x01';
    std::string ogg = oggPage(std::string(1, static_cast<char>(identification.size())), identification, 0);
    for (auto packets = static_cast<std::uint32_t>(seconds * RATE / 1024), page = 1U; packets > 0; ++page) {
        const std::uint32_t count = std::min(packets, 255U);
        ogg += oggPage(std::string(count, '\0'), "", page);
        packets -= count;
    }
    return ogg;
}

std::string deflated(const std::string& bytes)
{
    uLongf size = compressBound(bytes.size());
    std::string packed(size, '\0');
    compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
              bytes.size(), Z_BEST_COMPRESSION);
    packed.resize(size);
    return packed;
}

std::string nestedClips(int levels, bool swaying)
{
    const std::string text = swaying ? "<text text='hi'><sway by='3' frames='20'/></text>" : "<text text='hi'/>";
    std::string scene = "<scene><symbol name='s0'>";
    for (int child = 0; child < 10; ++child)
        scene += text;
    for (int level = 1; level < levels; ++level) {
        scene += "</symbol><symbol name='s" + std::to_string(level) + "'>";
        for (int child = 0; child < 10; ++child)
            scene += "<clip symbol='s" + std::to_string(level - 1) + "'/>";
    }
    return scene + "</symbol></scene>";
}

std::string emptyElements(std::size_t count)
{
    std::string elements;
    elements.reserve(4 * count);
    while (count-- > 0)
        elements += "<a/>";
    return elements;
}

} // namespace test

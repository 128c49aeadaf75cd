#include "support/Hostile.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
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

/// A PNG of one colour, whose rows are compressed at this level of zlib's.
std::string plainPng(int width, int height, int level)
{
    std::string rows;
    for (int row = 0; row < height; ++row)
        rows += '\0' + std::string(3 * static_cast<std::size_t>(width), '\x80');
    uLongf size = compressBound(rows.size());
    std::string packed(size, '\0');
    compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(rows.data()), rows.size(),
              level);
    packed.resize(size);
    const std::string header = bigEndian(width, 4) + bigEndian(height, 4) + std::string{8, 2, 0, 0, 0};
    return std::string("\x89PNG\r\n\x1A\n", 8) + pngChunk("IHDR", header) + pngChunk("IDAT", packed) +
           pngChunk("IEND", "");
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

std::string repeatedScanJpeg(int side, int scans)
{
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::gray);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(true);
    writer.write(image);
    const std::string jpeg = buffer.data().toStdString();
    constexpr std::string_view SCAN = "\xFF\xDA";
    const std::size_t end = jpeg.rfind("\xFF\xD9");
    const std::size_t last = jpeg.rfind(SCAN);
    std::string repeated = jpeg.substr(0, end);
    for (std::size_t at = jpeg.find(SCAN); at != std::string::npos; at = jpeg.find(SCAN, at + 2))
        --scans;
    for (; scans > 0; --scans)
        repeated += jpeg.substr(last, end - last);
    return repeated + "\xFF\xD9";
}

std::string pngHeaderOnly(int width, int height, int depth)
{
    const std::string header =
        bigEndian(width, 4) + bigEndian(height, 4) + static_cast<char>(depth) + '\x06' + std::string(3, '\0');
    return std::string("\x89PNG\r\n\x1A\n", 8) + pngChunk("IHDR", header) + pngChunk("IDAT", deflated({'\0'})) +
           pngChunk("IEND", "");
}

std::string storedPng(int width, int height)
{
    return plainPng(width, height, Z_NO_COMPRESSION);
}

std::string plainPng(int width, int height)
{
    return plainPng(width, height, Z_BEST_COMPRESSION);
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

std::string emptyElements(std::size_t count)
{
    std::string elements;
    elements.reserve(4 * count);
    while (count-- > 0)
        elements += "<a/>";
    return elements;
}

} // namespace test

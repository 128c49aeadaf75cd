/*
 * Builds images, sounds, compressed data and scene texts that are costly or misleading to read:
 * sizes claimed without the data, small files that unpack to much, damaged or contradictory
 * headers, and deep nesting. PNG chunks and Ogg pages are put together byte by byte, while zlib,
 * Qt and the Vorbis encoder supply real data where a decoder must get past the beginning. The Ogg
 * variants share one encoder of silence and differ in an edit applied to each finished page. All
 * results are byte strings that may hold zero bytes, so their length has to be kept along with
 * them.
 */
#include "support/Hostile.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <vorbis/vorbisenc.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <functional>

namespace test {
namespace {

// Puts the highest byte first, as PNG and JPEG need: 17 in two bytes gives 00 11. The value has 32
// bits, so `bytes` may be 4 at most.
std::string bigEndian(std::uint32_t value, int bytes)
{
    std::string text;
    for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8)
        text += static_cast<char>(value >> shift & 0xFF);
    return text;
}

// Puts the lowest byte first, as Ogg needs. Higher bytes that do not fit are dropped.
std::string littleEndian(std::uint64_t value, int bytes)
{
    std::string text;
    for (int index = 0; index < bytes; ++index)
        text += static_cast<char>(value >> 8 * index & 0xFF);
    return text;
}

std::string oggPage(const std::string& lacing, const std::string& body, std::uint32_t sequence)
{
    // In order: version and flags, position, stream number, page number, check sum, number of
    // lacing values. The check sum stays zero, and the stream number 1 is the one that
    // `encodedSilence` uses. The lacing count is one byte, so there may be 255 values at most.
    return "OggS" + std::string(2, '\0') + littleEndian(0, 8) + littleEndian(1, 4) + littleEndian(sequence, 4) +
           littleEndian(0, 4) + static_cast<char>(lacing.size()) + lacing + body;
}

using OggPageEdit = std::function<void(ogg_page&)>;

/// Silence, encoded for real, so that the mixer's decoder makes of it what it would of any effect.
std::string encodedSilence(double seconds, const OggPageEdit& edit)
{
    constexpr long RATE = 44100;
    constexpr long AT_ONCE = 4096;
    vorbis_info info;
    vorbis_info_init(&info);
    vorbis_encode_init_vbr(&info, 1, RATE, 0.1F);
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state state;
    vorbis_analysis_init(&state, &info);
    vorbis_block block;
    vorbis_block_init(&state, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);

    std::string ogg;
    ogg_page page;
    const auto keep = [&] {
        // The edit runs before the page is copied, so its changes go into the result. An edit that
        // changes a page must also renew its check sum if the page is to be accepted.
        edit(page);
        ogg.append(reinterpret_cast<const char*>(page.header), page.header_len);
        ogg.append(reinterpret_cast<const char*>(page.body), page.body_len);
    };
    std::array<ogg_packet, 3> headers{};
    vorbis_analysis_headerout(&state, &comment, &headers[0], &headers[1], &headers[2]);
    for (ogg_packet& header : headers)
        ogg_stream_packetin(&stream, &header);
    // Flushing ends the page after the headers, so sound begins on a fresh one. It also fills
    // `page`, whose end mark the next loop reads before any sound has been encoded.
    while (ogg_stream_flush(&stream, &page) != 0)
        keep();
    // One second is 44,100 samples: ten blocks of 4096, one of 3140, and then a count of 0. That
    // zero tells the encoder that the input has ended; the last page then carries the end mark
    // that stops the loop.
    for (auto left = static_cast<long>(seconds * RATE); ogg_page_eos(&page) == 0;) {
        const long count = std::min(left, AT_ONCE);
        if (count > 0)
            std::fill_n(vorbis_analysis_buffer(&state, static_cast<int>(count))[0], count, 0.0F);
        vorbis_analysis_wrote(&state, static_cast<int>(count));
        left -= count;
        while (vorbis_analysis_blockout(&state, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            for (ogg_packet packet; vorbis_bitrate_flushpacket(&state, &packet) != 0;) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0)
                    keep();
            }
        }
    }
    // The block and the state refer to `info`, so it is cleared last.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&state);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return ogg;
}

/// A PNG of one colour, whose rows are compressed at this level of zlib's.
std::string plainPng(int width, int height, int level)
{
    // Each row begins with a filter byte of 0, followed by three bytes for each pixel.
    std::string rows;
    for (int row = 0; row < height; ++row)
        rows += '\0' + std::string(3 * static_cast<std::size_t>(width), '\x80');
    // Eight bits a channel, colour type 2 for RGB, and no interlacing.
    const std::string header = bigEndian(width, 4) + bigEndian(height, 4) + std::string{8, 2, 0, 0, 0};
    return std::string("\x89PNG\r\n\x1A\n", 8) + pngChunk("IHDR", header) + pngChunk("IDAT", deflated(rows, level)) +
           pngChunk("IEND", "");
}

} // namespace

std::string pngChunk(const std::string& type, const std::string& data)
{
    // The check sum covers type and data, while the length counts the data alone: an IEND chunk
    // has length 0 but still a check sum over its four letters.
    const std::string checked = type + data;
    const auto crc = crc32(0, reinterpret_cast<const Bytef*>(checked.data()), checked.size());
    return bigEndian(data.size(), 4) + checked + bigEndian(crc, 4);
}

std::string claimedPngChunk(const std::string& type)
{
    // The length is just below the 2^31 − 1 that PNG allows, yet eight bytes of data follow and no
    // check sum. A reader that reserves the claimed length before reading would ask for nearly 2
    // GiB.
    return bigEndian(0x7FFFFF00, 4) + type + "Comment" + '\0';
}

std::string onePixelPng(const std::string& before, const std::string& after)
{
    const std::string header = bigEndian(1, 4) + bigEndian(1, 4) + std::string{8, 0, 0, 0, 0};
    // A filter byte and a grey value, deflated.
    const std::string pixel{"\x78\x9C\x63\x68\x00\x00\x00\x82\x00\x81", 10};
    // `before` and `after` are inserted as they are, so they may be whole chunks or claimed ones.
    // The picture around them is valid.
    return std::string("\x89PNG\r\n\x1A\n", 8) + pngChunk("IHDR", header) + before + pngChunk("IDAT", pixel) + after +
           pngChunk("IEND", "");
}

std::string progressiveJpeg(int width, int height)
{
    // The segment length counts itself: 8 bytes plus 3 for each of the three components make 17.
    // JPEG puts the height before the width.
    std::string frame = "\xFF\xC2" + bigEndian(17, 2) + '\x08' + bigEndian(height, 2) + bigEndian(width, 2) + '\x03';
    for (const char component : {1, 2, 3})
        frame += std::string{component, 0x11, 0};
    // One component gives a scan header of 8 bytes, and a single byte of coded data follows. The
    // size in the frame is therefore a claim with almost nothing behind it.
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
    // The last scan reaches from its marker to the end marker. Coded data cannot imitate either
    // one, since JPEG puts a zero after any FF byte in it.
    const std::size_t end = jpeg.rfind("\xFF\xD9");
    const std::size_t last = jpeg.rfind(SCAN);
    std::string repeated = jpeg.substr(0, end);
    // Scans that the encoder wrote count towards the total: if it made 10 and 100 are wanted, the
    // last one is added 90 times. If there are already enough, nothing is added or taken away.
    for (std::size_t at = jpeg.find(SCAN); at != std::string::npos; at = jpeg.find(SCAN, at + 2))
        --scans;
    for (; scans > 0; --scans)
        repeated += jpeg.substr(last, end - last);
    return repeated + "\xFF\xD9";
}

std::string pngHeaderOnly(int width, int height, int depth)
{
    // Colour type 6 is RGBA. The image data unpacks to one filter byte, whatever size the header
    // gives.
    const std::string header =
        bigEndian(width, 4) + bigEndian(height, 4) + static_cast<char>(depth) + '\x06' + std::string(3, '\0');
    return std::string("\x89PNG\r\n\x1A\n", 8) + pngChunk("IHDR", header) + pngChunk("IDAT", deflated({'\0'})) +
           pngChunk("IEND", "");
}

std::string storedPng(int width, int height)
{
    // Without compression the file is a little larger than the pixels, three bytes each.
    return plainPng(width, height, Z_NO_COMPRESSION);
}

std::string plainPng(int width, int height)
{
    // Rows of one colour compress very well, so a small file stands for a large picture.
    return plainPng(width, height, Z_BEST_COMPRESSION);
}

std::string longOgg(double seconds)
{
    return encodedSilence(seconds, [](ogg_page&) {});
}

std::string oggBehindDamagedPage(double seconds)
{
    // What a Vorbis stream begins with, with the largest rate that the field holds, and a check sum of nothing.
    const std::string identification = std::string("\x01vorbis", 7) + littleEndian(0, 4) + '\x01' +
                                       littleEndian(0xFFFFFFFF, 4) + std::string(12, '\0') + '\xB8' + '\x01';
    // The packet is 30 bytes long, so one lacing value holds it and, being below 255, also ends
    // it. A reader that verifies check sums passes over this page and finds the real stream; one
    // that does not takes the rate from here.
    return oggPage(std::string(1, static_cast<char>(identification.size())), identification, 0) + longOgg(seconds);
}

std::string oggWithDamagedCodebook(double seconds)
{
    return encodedSilence(seconds, [](ogg_page& page) {
        const std::string_view body(reinterpret_cast<const char*>(page.body), static_cast<std::size_t>(page.body_len));
        const std::size_t setup = body.find(std::string_view("\x05vorbis", 7));
        if (setup == std::string_view::npos)
            return;
        // The first codebook's 256 lengths, of five bits each after two flags: all of one bit, more than fit a tree.
        unsigned char* lengths = page.body + setup + 16;
        // The 16 bytes skipped are the packet's mark (7), the number of codebooks (1), the sync
        // pattern (3), the dimensions (2) and the entries (3). The lengths take 256 × 5 = 1280
        // bits: six in this byte, 159 whole bytes, and two in the last. The masks keep the bits on
        // either side. A length is stored less one, so zero means one bit.
        lengths[0] &= 0x03;
        std::fill_n(lengths + 1, 159, 0);
        lengths[160] &= ~0x03;
        // With a valid check sum the page is accepted, and the damage reaches the decoder's setup.
        ogg_page_checksum_set(&page);
    });
}

std::string oggClaimingNoLength(double seconds)
{
    return encodedSilence(seconds, [](ogg_page& page) {
        // Header pages have position 0 and stay as they are. On sound pages the eight bytes from
        // offset 6, lowest first, are the position in samples, which becomes 1.
        if (ogg_page_granulepos(&page) > 0) {
            std::fill_n(page.header + 6, 8, 0);
            page.header[6] = 1;
            ogg_page_checksum_set(&page);
        }
    });
}

std::string deflated(const std::string& bytes, int level)
{
    // `size` goes in as the room available and comes back as the length used, so the text is cut
    // to it afterwards.
    uLongf size = compressBound(bytes.size());
    std::string packed(size, '\0');
    compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
              bytes.size(), level);
    packed.resize(size);
    return packed;
}

std::string nestedClips(int levels, bool swaying)
{
    const std::string text = swaying ? "<text text='hi'><sway by='3' frames='20'/></text>" : "<text text='hi'/>";
    std::string scene = "<scene><symbol name='s0'>";
    for (int child = 0; child < 10; ++child)
        scene += text;
    // Each symbol shows the one before it ten times, so the texts on show grow tenfold with each
    // level while the source grows by a fixed amount: 3 levels give 1000 texts. Every turn closes
    // the symbol before it, and the return closes the last.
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
    // Each element is four characters long, so the text is allocated once.
    elements.reserve(4 * count);
    while (count-- > 0)
        elements += "<a/>";
    return elements;
}

} // namespace test

#include "runtime/media/SoundLength.h"

#include "runtime/base/Budgets.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>

namespace rt {
namespace {

constexpr std::string_view OGG_PAGE = "OggS";
/// The mixer chooses its decoder by what it finds here, where the first page's first packet begins in a stream as any
/// encoder writes it. Only a Vorbis stream, which this library reads as the mixer's decoder does, is taken.
constexpr std::size_t OGG_FIRST_PACKET_AT = 28;
constexpr std::string_view VORBIS_IDENTIFICATION{"\x01vorbis", 7};
/// The flag of a page that begins a stream, which follows the capture pattern and the version.
constexpr std::size_t OGG_FLAGS_AT = 5;
constexpr unsigned char OGG_BEGINS_STREAM = 0x02;

constexpr std::string_view RIFF = "RIFF";
constexpr std::string_view WAVE = "WAVE";
constexpr std::size_t RIFF_HEADER = 12;
constexpr std::size_t RIFF_CHUNK_HEADER = 8;
constexpr std::size_t FORMAT_BYTES = 16;

/// The rate and channels of a real effect at its most: what decoding one second of it costs at most.
constexpr double SAMPLES_OF_A_SECOND = 48000.0 * 2;
/// The highest rate of real recordings. The mixer's resampler fails in odd ways far past it.
constexpr std::uint64_t HIGHEST_RATE = 192'000;
/// Samples asked of the decoder at a time.
constexpr int DECODED_AT_ONCE = 4096;
/// Bytes handed to the page reader at a time: the headers are near the start, and the rest is never read.
constexpr std::size_t READ_AT_ONCE = 1 << 16;
constexpr int VORBIS_HEADERS = 3;

[[noreturn]] void fail(const std::string& reason)
{
    throw std::runtime_error(reason);
}

void checkRate(std::uint64_t rate)
{
    if (rate > HIGHEST_RATE)
        fail("the sound's rate is over " + budget::describe(HIGHEST_RATE, "Hz"));
}

std::uint64_t littleEndian(std::string_view bytes, std::size_t at, std::size_t count)
{
    std::uint64_t value = 0;
    for (std::size_t index = count; index > 0; --index)
        value = value << 8 | static_cast<unsigned char>(bytes[at + index - 1]);
    return value;
}

/// Counts each place where a page might begin a stream, wherever the library looks for one: within another page's
/// body too, and whether or not the page is whole.
std::size_t streamBeginnings(std::string_view bytes)
{
    std::size_t count = 0;
    for (std::size_t at = bytes.find(OGG_PAGE); at != std::string_view::npos; at = bytes.find(OGG_PAGE, at + 1))
        count += at + OGG_FLAGS_AT < bytes.size() && bytes[at + OGG_FLAGS_AT - 1] == '\0' &&
                 (static_cast<unsigned char>(bytes[at + OGG_FLAGS_AT]) & OGG_BEGINS_STREAM) != 0;
    return count;
}

/// Builds a decoder from the stream's headers, read as the library reads them, and throws if it cannot be built. The
/// library builds one only as it begins to decode, and one that failed to build it later takes as built, and crashes.
void buildDecoder(std::string_view bytes)
{
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    const std::unique_ptr<ogg_sync_state, decltype(&ogg_sync_clear)> clearingSync(&sync, ogg_sync_clear);
    ogg_stream_state stream;
    std::unique_ptr<ogg_stream_state, decltype(&ogg_stream_clear)> clearingStream(nullptr, ogg_stream_clear);
    vorbis_info info;
    vorbis_info_init(&info);
    const std::unique_ptr<vorbis_info, decltype(&vorbis_info_clear)> clearingInfo(&info, vorbis_info_clear);
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    const std::unique_ptr<vorbis_comment, decltype(&vorbis_comment_clear)> clearingComment(&comment,
                                                                                           vorbis_comment_clear);
    std::size_t fed = 0;
    for (int headers = 0; headers < VORBIS_HEADERS;) {
        ogg_page page;
        const int found = ogg_sync_pageout(&sync, &page);
        if (found == 0) {
            if (fed == bytes.size())
                fail("not an Ogg Vorbis sound, or its headers are damaged");
            const std::size_t count = std::min(READ_AT_ONCE, bytes.size() - fed);
            std::memcpy(ogg_sync_buffer(&sync, static_cast<long>(count)), bytes.data() + fed, count);
            ogg_sync_wrote(&sync, static_cast<long>(count));
            fed += count;
            continue;
        }
        if (found < 0 || (!clearingStream && ogg_page_bos(&page) == 0))
            continue;
        if (!clearingStream) {
            ogg_stream_init(&stream, ogg_page_serialno(&page));
            clearingStream.reset(&stream);
        }
        if (ogg_stream_pagein(&stream, &page) != 0)
            continue;
        for (ogg_packet packet; headers < VORBIS_HEADERS && ogg_stream_packetout(&stream, &packet) == 1; ++headers)
            if (vorbis_synthesis_headerin(&info, &comment, &packet) != 0)
                fail("not an Ogg Vorbis sound, or its headers are damaged");
    }
    checkRate(static_cast<std::uint64_t>(info.rate));
    vorbis_dsp_state decoder;
    if (vorbis_synthesis_init(&decoder, &info) != 0)
        fail("the sound's codebooks are damaged");
    vorbis_dsp_clear(&decoder);
}

/// Throws for what the library could not be given safely.
void checkVorbisStream(std::string_view bytes)
{
    if (bytes.size() > budget::EFFECT_OGG_BYTES)
        fail(budget::exceeded("the sound", "holds", budget::EFFECT_OGG_BYTES, "bytes of Ogg Vorbis"));
    if (bytes.substr(std::min(bytes.size(), OGG_FIRST_PACKET_AT), VORBIS_IDENTIFICATION.size()) !=
        VORBIS_IDENTIFICATION)
        fail("not an Ogg Vorbis sound");
    // An effect is one stream. The library keeps the headers of every stream of a file, some kilobytes each even when
    // the stream is empty, so thousands of them would cost hundreds of MiB before any length is judged. With one, the
    // headers that it decodes with are those that the decoder is built from here.
    if (streamBeginnings(bytes) > 1)
        fail("the sound begins more than one stream");
    buildDecoder(bytes);
}

/// The bytes, to the Vorbis library, as a file that it can seek in, as the mixer gives it the effect.
struct OggSource
{
    std::string_view bytes;
    std::size_t at = 0;

    static std::size_t read(void* into, std::size_t size, std::size_t count, void* source)
    {
        auto& self = *static_cast<OggSource*>(source);
        const std::size_t taken = size == 0 ? 0 : std::min(count, (self.bytes.size() - self.at) / size);
        std::memcpy(into, self.bytes.data() + self.at, taken * size);
        self.at += taken * size;
        return taken;
    }

    static int seek(void* source, ogg_int64_t offset, int whence)
    {
        auto& self = *static_cast<OggSource*>(source);
        const auto from = static_cast<ogg_int64_t>(whence == SEEK_SET   ? 0
                                                   : whence == SEEK_CUR ? self.at
                                                                        : self.bytes.size());
        if (offset < -from || offset > static_cast<ogg_int64_t>(self.bytes.size()) - from)
            return -1;
        self.at = static_cast<std::size_t>(from + offset);
        return 0;
    }

    static long tell(void* source) { return static_cast<long>(static_cast<OggSource*>(source)->at); }
};

/// Decodes as the mixer does, from the start, and counts what comes out at the stream's rate, never keeping it. The
/// pages' own claims of their positions are not trusted: the decoder does not trust them either.
double vorbisSeconds(std::string_view bytes, double limit)
{
    OggSource source{bytes};
    OggVorbis_File file;
    if (ov_open_callbacks(&source, &file, nullptr, 0, {OggSource::read, OggSource::seek, nullptr, OggSource::tell}) !=
        0)
        fail("not an Ogg Vorbis sound, or its headers are damaged");
    const std::unique_ptr<OggVorbis_File, decltype(&ov_clear)> closing(&file, ov_clear);
    // The mixer seeks to the start before it decodes; a seek may land elsewhere than reading on from the headers.
    ov_time_seek(&file, 0);
    double seconds = 0;
    double work = 0;
    for (int link = 0; seconds <= limit && work <= limit;) {
        float** samples = nullptr;
        const long count = ov_read_float(&file, &samples, DECODED_AT_ONCE, &link);
        if (count == 0)
            break;
        if (count == OV_HOLE)
            continue;
        const vorbis_info* info = ov_info(&file, link);
        if (count < 0 || !info)
            break;
        seconds += static_cast<double>(count) / static_cast<double>(info->rate);
        work += static_cast<double>(count) * info->channels / SAMPLES_OF_A_SECOND;
    }
    return std::max(seconds, work);
}

/// Takes the chunks as the loader does: the first format, and the first data after it.
double waveSeconds(std::string_view bytes)
{
    std::string_view format;
    std::uint64_t dataBytes = 0;
    for (std::size_t at = RIFF_HEADER; at < bytes.size() && dataBytes == 0;) {
        if (bytes.size() - at < RIFF_CHUNK_HEADER)
            fail("the sound is cut short");
        const std::string_view id = bytes.substr(at, 4);
        const std::uint64_t length = littleEndian(bytes, at + 4, 4);
        if (length > bytes.size() - at - RIFF_CHUNK_HEADER)
            fail("a chunk of the sound runs past the end of the file");
        if (id == "fmt " && format.empty())
            format = bytes.substr(at + RIFF_CHUNK_HEADER, length);
        else if (id == "data" && !format.empty())
            dataBytes = length;
        at += RIFF_CHUNK_HEADER + length + length % 2;
    }
    if (format.size() < FORMAT_BYTES)
        fail("the sound has no format");
    const std::uint64_t rate = littleEndian(format, 4, 4);
    const std::uint64_t channels = littleEndian(format, 2, 2);
    const std::uint64_t frameBits = channels * littleEndian(format, 14, 2);
    if (rate == 0 || frameBits == 0)
        fail("the sound has no format");
    checkRate(rate);
    const double frames = static_cast<double>(dataBytes) * 8 / static_cast<double>(frameBits);
    return std::max(frames / static_cast<double>(rate), frames * static_cast<double>(channels) / SAMPLES_OF_A_SECOND);
}

} // namespace

double longestSeconds(std::string_view bytes, double limit)
{
    if (bytes.starts_with(OGG_PAGE)) {
        checkVorbisStream(bytes);
        return vorbisSeconds(bytes, limit);
    }
    if (bytes.size() >= RIFF_HEADER && bytes.starts_with(RIFF) && bytes.substr(RIFF_HEADER - WAVE.size(), 4) == WAVE)
        return waveSeconds(bytes);
    fail("not an Ogg Vorbis or WAV sound");
}

} // namespace rt

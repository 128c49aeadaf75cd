#include "runtime/media/SoundLength.h"

#include <cstdint>
#include <stdexcept>
#include <string>

namespace rt {
namespace {

constexpr std::string_view OGG_PAGE = "OggS";
constexpr std::size_t OGG_SEGMENTS_AT = 26;
constexpr std::string_view VORBIS_IDENTIFICATION{"\x01vorbis", 7};
constexpr std::size_t VORBIS_RATE_AT = 12;
constexpr std::size_t VORBIS_BLOCK_SIZES_AT = 28;

constexpr std::string_view RIFF = "RIFF";
constexpr std::string_view WAVE = "WAVE";
constexpr std::size_t RIFF_HEADER = 12;
constexpr std::size_t RIFF_CHUNK_HEADER = 8;

[[noreturn]] void fail(const std::string& reason)
{
    throw std::runtime_error(reason);
}

std::uint64_t littleEndian(std::string_view bytes, std::size_t at, std::size_t count)
{
    std::uint64_t value = 0;
    for (std::size_t index = count; index > 0; --index)
        value = value << 8 | static_cast<unsigned char>(bytes[at + index - 1]);
    return value;
}

/// A Vorbis packet adds at most half a long block to what is decoded, and every packet ends at a lacing value below
/// 255. So the count of those, whatever the pages claim of their positions, bounds the length.
double longestVorbis(std::string_view bytes)
{
    std::uint64_t packets = 0;
    std::string_view identification;
    for (std::size_t at = 0; at < bytes.size();) {
        if (bytes.size() - at <= OGG_SEGMENTS_AT || bytes.substr(at, OGG_PAGE.size()) != OGG_PAGE)
            fail("the sound's Ogg pages are damaged");
        const std::size_t segments = static_cast<unsigned char>(bytes[at + OGG_SEGMENTS_AT]);
        const std::size_t body = at + OGG_SEGMENTS_AT + 1 + segments;
        if (body > bytes.size())
            fail("an Ogg page runs past the end of the file");
        std::size_t length = 0;
        for (std::size_t segment = 0; segment < segments; ++segment) {
            const auto lacing = static_cast<unsigned char>(bytes[at + OGG_SEGMENTS_AT + 1 + segment]);
            length += lacing;
            packets += lacing < 255;
        }
        if (length > bytes.size() - body)
            fail("an Ogg page runs past the end of the file");
        if (identification.empty())
            identification = bytes.substr(body, length);
        at = body + length;
    }
    if (!identification.starts_with(VORBIS_IDENTIFICATION) || identification.size() <= VORBIS_BLOCK_SIZES_AT)
        fail("not an Ogg Vorbis sound");
    const std::uint64_t rate = littleEndian(identification, VORBIS_RATE_AT, 4);
    const std::uint64_t longBlock = std::uint64_t{1}
                                    << (static_cast<unsigned char>(identification[VORBIS_BLOCK_SIZES_AT]) >> 4);
    if (rate == 0)
        fail("the sound has no sample rate");
    return static_cast<double>(packets * longBlock) / 2 / static_cast<double>(rate);
}

double longestWave(std::string_view bytes)
{
    std::uint64_t frameBits = 0;
    std::uint64_t rate = 0;
    std::uint64_t dataBytes = 0;
    for (std::size_t at = RIFF_HEADER; at < bytes.size();) {
        if (bytes.size() - at < RIFF_CHUNK_HEADER)
            fail("the sound is cut short");
        const std::string_view id = bytes.substr(at, 4);
        const std::uint64_t length = littleEndian(bytes, at + 4, 4);
        if (length > bytes.size() - at - RIFF_CHUNK_HEADER)
            fail("a chunk of the sound runs past the end of the file");
        const std::string_view chunk = bytes.substr(at + RIFF_CHUNK_HEADER, length);
        if (id == "fmt " && chunk.size() >= 16) {
            rate = littleEndian(chunk, 4, 4);
            frameBits = littleEndian(chunk, 2, 2) * littleEndian(chunk, 14, 2);
        } else if (id == "data") {
            dataBytes += length;
        }
        at += RIFF_CHUNK_HEADER + length + length % 2;
    }
    if (rate == 0 || frameBits == 0)
        fail("the sound has no format");
    return static_cast<double>(dataBytes) * 8 / static_cast<double>(frameBits) / static_cast<double>(rate);
}

} // namespace

double longestSeconds(std::string_view bytes)
{
    if (bytes.starts_with(OGG_PAGE))
        return longestVorbis(bytes);
    if (bytes.size() >= RIFF_HEADER && bytes.starts_with(RIFF) && bytes.substr(RIFF_HEADER - WAVE.size(), 4) == WAVE)
        return longestWave(bytes);
    fail("not an Ogg Vorbis or WAV sound");
}

} // namespace rt

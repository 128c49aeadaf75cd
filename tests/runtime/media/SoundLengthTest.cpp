#include "runtime/media/SoundLength.h"
#include "runtime/base/Budgets.h"
#include "support/Hostile.h"

#include <gmock/gmock.h>

namespace {

using namespace testing;

std::string littleEndian(std::uint32_t value, int bytes)
{
    std::string text;
    for (int index = 0; index < bytes; ++index)
        text += static_cast<char>(value >> 8 * index & 0xFF);
    return text;
}

std::string chunk(const std::string& id, const std::string& data)
{
    return id + littleEndian(data.size(), 4) + data + std::string(data.size() % 2, '\0');
}

/// PCM of this rate, channels and bits.
std::string format(std::uint32_t rate, int channels, int bits)
{
    const int frameBytes = channels * bits / 8;
    return chunk("fmt ", littleEndian(1, 2) + littleEndian(channels, 2) + littleEndian(rate, 4) +
                             littleEndian(rate * frameBytes, 4) + littleEndian(frameBytes, 2) + littleEndian(bits, 2));
}

std::string wave(const std::string& chunks)
{
    return "RIFF" + littleEndian(chunks.size() + 4, 4) + "WAVE" + chunks;
}

TEST(SoundLength, IsWhatTheDecoderMakesOfTheSoundNotWhatItsFramingClaims)
{
    const std::string second(44100 * 4, '\0');
    const struct
    {
        std::string sound;
        double least, most;
    } cases[] = {
        {test::longOgg(3), 2.99, 3.05},
        {wave(format(44100, 2, 16) + chunk("data", second)), 1, 1},
        // The loader takes the first format, and this one makes a thousand seconds of a thousand bytes.
        {wave(format(1, 1, 8) + format(44100, 2, 16) + chunk("data", std::string(1000, '\0'))), 1000, 1000},
        // What a page claims that the decoder skips, or that it does not believe, changes nothing.
        {test::oggBehindDamagedPage(30), 20, 21},
        {test::oggClaimingNoLength(30), 20, 21},
        // A sound at 48 kHz in seven channels takes the work of three and a half seconds of stereo for each second.
        {wave(format(48000, 7, 16) + chunk("data", std::string(48000 * 14, '\0'))), 3.5, 3.5},
    };
    for (const auto& [sound, least, most] : cases) {
        const double seconds = rt::longestSeconds(sound, 20);
        EXPECT_GE(seconds, least);
        EXPECT_LE(seconds, most);
    }
}

TEST(SoundLength, RefusesWhatTheMixerWouldNotDecodeAsVorbisOrWave)
{
    std::string opus = test::longOgg(1);
    opus.replace(28, 8, "OpusHead");
    const std::pair<std::string, const char*> cases[] = {
        {opus, "not an Ogg Vorbis sound"},
        {test::longOgg(0.1) + test::longOgg(0.1), "the sound begins more than one stream"},
        // Even where the second beginning is damaged, and would be skipped.
        {test::longOgg(0.1) + std::string("OggS\0\x02", 6), "the sound begins more than one stream"},
        {test::longOgg(1).substr(0, 200), "not an Ogg Vorbis sound, or its headers are damaged"},
        {test::oggWithDamagedCodebook(1), "the sound's codebooks are damaged"},
        {test::longOgg(1) + std::string(rt::budget::EFFECT_OGG_BYTES, '\0'), "the sound holds more than 4 MiB of Ogg"},
        {wave(chunk("data", "ab")), "the sound has no format"},
        {wave(format(192'001, 1, 8) + chunk("data", "ab")), "the sound's rate is over 192,000 Hz"},
        {wave(format(44100, 2, 16) + "data" + littleEndian(1000, 4)), "a chunk of the sound runs past the end"},
        {"ID3", "not an Ogg Vorbis or WAV sound"},
    };
    for (const auto& [sound, reason] : cases)
        EXPECT_THAT([&] { rt::longestSeconds(sound, 20); }, ThrowsMessage<std::runtime_error>(HasSubstr(reason)));
}

} // namespace

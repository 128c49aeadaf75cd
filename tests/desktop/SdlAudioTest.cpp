/*
 * Plays a generated wave through the mixer with SDL's disk driver, so that the output lands in a
 * file and can be measured sample by sample. The path is tone() for the WAV bytes, play() for a
 * handle, then outputAfter(), which waits for the handle, destroys the mixer and reads the file.
 * After that call the fixture has no mixer, so a loop that plays again must emplace a new one
 * first.
 */
#include "desktop/ports/SdlAudio.h"
#include "runtime/base/Budgets.h"
#include "runtime/storage/Folder.h"
#include "support/RuntimeHarness.h"

#include <gmock/gmock.h>

#include <cmath>
#include <csignal>
#include <cstring>
#include <numbers>

namespace {

using namespace std::chrono_literals;
using namespace testing;

constexpr int FOR_GOOD = 1'000'000'000;
constexpr int TONE_FRAMES = 4410;

template <class... Numbers>
std::string bytesOf(Numbers... numbers)
{
    // The type of each argument sets the width of its field: short(1) gives two bytes, a plain int
    // four.
    return (std::string(reinterpret_cast<const char*>(&numbers), sizeof numbers) + ...);
}

/// A WAV file: a tenth of a second of a wave that swings between 0.1 and 0.7, and so is never silent.
std::shared_ptr<const rt::Sound> tone(bool streamed)
{
    std::string data;
    for (int frame = 0; frame < TONE_FRAMES; ++frame) {
        // One swing takes 90 frames and 4410 frames are 49 whole swings, so a repeat joins its end
        // to its start without a jump.
        const auto sample = static_cast<short>(32768 * (0.4 + 0.3 * std::sin(frame * std::numbers::pi / 45)));
        data += bytesOf(sample, sample);
    }
    const int size = static_cast<int>(data.size());
    const std::string format = bytesOf(16, short(1), short(2), 44100, 44100 * 4, short(4), short(16));
    // The 36 bytes besides the samples are 4 for "WAVE", 24 for the format chunk and 8 for the
    // header of the data chunk.
    return std::make_shared<rt::Sound>(
        rt::Sound{"tone", "RIFF" + bytesOf(size + 36) + "WAVEfmt " + format + "data" + bytesOf(size) + data, streamed});
}

/// The real mixer, playing into a file.
struct SdlAudio : Test, test::RuntimeHarness
{
    SdlAudio()
    {
        startRuntime();
        std::filesystem::create_directories(dataHome());
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", (dataHome() / "output").c_str(), 1);
    }

    /// Closes the device once the playing has ended, and gives its output from the first sound to the last.
    std::vector<float> outputAfter(const std::shared_ptr<rt::Playback>& playback)
    {
        waitUntil([&] { return !playback->playing(); });
        audio.reset();
        const std::string bytes = rt::Folder(dataHome()).read("output", rt::budget::DOWNLOAD_BYTES);
        std::vector<float> samples(bytes.size() / sizeof(float));
        std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
        const auto sounds = [](float sample) { return sample != 0; };
        // Only the zeros at the two ends go. A gap between repeats stays in and makes the output
        // longer than its tones.
        samples.erase(std::find_if(samples.rbegin(), samples.rend(), sounds).base(), samples.end());
        samples.erase(samples.begin(), std::ranges::find_if(samples, sounds));
        return samples;
    }

    // Constructed ahead of the constructor's body, so the driver's name is set when the mixer
    // already exists and has to be read later than that.
    std::optional<desktop::SdlAudio> audio{std::in_place};
};

TEST_F(SdlAudio, RepeatsMusicAndEffectsWithoutAGapAtTheirVolume)
{
    for (const bool streamed : {true, false}) {
        audio.emplace();
        const std::vector<float> output = outputAfter(audio->play(tone(streamed), 0.5, 3));

        EXPECT_EQ(output.size(), 3 * TONE_FRAMES * 2);
        EXPECT_NEAR(std::ranges::min(output), 0.05, 0.001);
        EXPECT_NEAR(std::ranges::max(output), 0.35, 0.001);
    }
}

TEST_F(SdlAudio, APileOfOneEffectIsThinnedAndTurnedDownRatherThanClipped)
{
    const auto effect = tone(false);
    for (int copy = 0; copy < 4; ++copy)
        EXPECT_TRUE(audio->play(effect, 1, 3));
    // Four copies may start at one moment. A fifth gets no handle until the clock has moved on.
    EXPECT_FALSE(audio->play(effect, 1, 3));
    advance(50ms);

    const std::vector<float> output = outputAfter(audio->play(effect, 1, 3));

    const float peak = std::ranges::max(output);
    // One copy alone reaches 0.7, so two in step would already add up to 1.4 if nothing turned
    // them down.
    EXPECT_THAT(peak, AllOf(Gt(0.9), Lt(1)));
    // Clipping would flatten the tops of the wave and leave a large share of the samples at the
    // peak.
    const std::size_t atPeak = std::ranges::count_if(output, [peak](float sample) { return sample > peak - 1e-4; });
    EXPECT_LT(atPeak, output.size() / 10);
}

TEST_F(SdlAudio, AHandleWhoseSoundHasEndedLeavesTheNextAlone)
{
    for (const bool streamed : {true, false}) {
        audio.emplace();
        const auto first = tone(streamed);
        const auto forgotten = audio->play(first, 1, FOR_GOOD);
        audio->forget(*first);
        EXPECT_FALSE(forgotten->playing());

        const auto next = audio->play(tone(streamed), 1, FOR_GOOD);
        forgotten->stop();
        EXPECT_FALSE(forgotten->playing());
        EXPECT_TRUE(next->playing());
        // signal() returns the handler that it replaces, so this shows that playing has left
        // SIGTERM at its default.
        EXPECT_EQ(std::signal(SIGTERM, SIG_DFL), SIG_DFL);

        // The handle outlives its mixer here, and its calls must then do nothing.
        audio.reset();
        next->setVolume(0.5);
        EXPECT_FALSE(next->playing());
    }
}

TEST_F(SdlAudio, BytesThatAreNoSoundAreReportedOnce)
{
    const std::string cut = "OggS cut";
    for (const rt::Sound& bad : {rt::Sound{"empty"}, {"effect", cut}, {"music", cut, true}}) {
        const auto sound = std::make_shared<const rt::Sound>(bad);
        EXPECT_FALSE(audio->play(sound, 1, 1));
        EXPECT_FALSE(audio->play(sound, 1, 1));
    }
    // Six plays fail but only three errors are recorded, one for each sound.
    EXPECT_THAT(errors, ElementsAre(HasSubstr("empty"), HasSubstr("effect"), HasSubstr("music")));
}

TEST_F(SdlAudio, IsSilentWithoutADevice)
{
    setenv("SDL_AUDIODRIVER", "none", 1);
    const auto music = tone(true);

    EXPECT_FALSE(audio->play(music, 1, 1));
    audio->forget(*music);
    EXPECT_THAT(errors, IsEmpty());
}

} // namespace

// An effect of a module from outside the package. The scene reader judges its length from its bytes, and refuses one
// that may last too long; an effect that it lets through is decoded whole by the mixer, as the audio port does. The
// decoded sound must last no longer than it was judged to, or the judgement bounds nothing.

#include "Watch.h"
#include "desktop/ports/SoundDevice.h"
#include "runtime/base/Budgets.h"
#include "runtime/media/SoundLength.h"

#include <SDL_mixer.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace {

/// What the mixer holds of a second: the device's 44,100 frames of two channels of 32-bit samples.
constexpr double BYTES_A_SECOND = 44100.0 * 2 * 4;
/// The longest effect, decoded, and what the decoder takes beside it.
constexpr std::uint64_t EFFECT_HEAP_BYTES =
    static_cast<std::uint64_t>(rt::budget::EFFECT_SECONDS * BYTES_A_SECOND) + 4 * rt::budget::MiB;
/// Frames that the judgement may leave out: a decoder's last block.
constexpr double SECONDS_OF_SLACK = 0.5;

const desktop::SoundDevice& device()
{
    static const desktop::SoundDevice opened;
    return opened;
}

} // namespace

/// No sound card is needed: SDL's dummy driver decodes as a real one does.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (!device().isOpen())
        throw std::runtime_error("no sound device, not even SDL's dummy one");
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // The formats that the audio port lets the mixer decode.
    if (!bytes.starts_with("OggS") && !bytes.starts_with("RIFF"))
        return 0;

    const fuzz::Watch watch({EFFECT_HEAP_BYTES});
    double judged = 0;
    try {
        judged = rt::longestSeconds(bytes, rt::budget::EFFECT_SECONDS);
    } catch (const std::runtime_error&) {
        return 0;
    }
    if (judged > rt::budget::EFFECT_SECONDS)
        return 0;

    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> reader(SDL_RWFromConstMem(data, static_cast<int>(size)),
                                                                    SDL_RWclose);
    const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> effect(Mix_LoadWAV_RW(reader.get(), SDL_FALSE),
                                                                      Mix_FreeChunk);
    if (effect && effect->alen / BYTES_A_SECOND > judged + SECONDS_OF_SLACK) {
        std::fprintf(stderr, "\nover the effect budget: judged to last %.2f s, the mixer decodes %.2f s of it\n",
                     judged, effect->alen / BYTES_A_SECOND);
        std::abort();
    }
    watch.check("judging and decoding an effect");
    return 0;
}

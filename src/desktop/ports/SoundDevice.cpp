#include "desktop/ports/SoundDevice.h"

#include "runtime/base/Console.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <string>

namespace desktop {
namespace {

/// The rate that the sounds are baked at, so that none is resampled.
constexpr int SAMPLE_RATE = 44100;
/// 23 ms: soon enough after a click, and few enough wake-ups for an idle program.
constexpr int BUFFER_FRAMES = 1024;

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// Without a sound card ALSA writes a screenful to standard error.
void quietenAlsa()
{
    using SetHandler = int(decltype(&ignoreAlsaError));
    if (auto* setHandler = reinterpret_cast<SetHandler*>(dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler")))
        setHandler(ignoreAlsaError);
}

void limit(void* limiter, Uint8* bytes, int count)
{
    static_cast<Limiter*>(limiter)->process({reinterpret_cast<float*>(bytes), count / sizeof(float)});
}

} // namespace

SoundDevice::SoundDevice() : limiter_(SAMPLE_RATE)
{
    quietenAlsa();
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Mixed as floats, a sum beyond full scale reaches the limiter unclipped.
    open_ = SDL_Init(SDL_INIT_AUDIO) == 0 &&
            Mix_OpenAudioDevice(SAMPLE_RATE, AUDIO_F32SYS, 2, BUFFER_FRAMES, nullptr, 0) == 0;
    if (!open_) {
        // SDL stays up all the same: shutting it down takes a tenth of a second, which start-up cannot spare.
        rt::trace("No sound: " + std::string(SDL_GetError()));
        return;
    }
    Mix_AllocateChannels(CHANNELS);
    Mix_SetPostMix(limit, &limiter_);
}

SoundDevice::~SoundDevice()
{
    if (open_) {
        Mix_SetPostMix(nullptr, nullptr);
        Mix_CloseAudio();
        Mix_Quit();
    }
    SDL_Quit();
}

} // namespace desktop

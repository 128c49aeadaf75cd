#include "desktop/ports/SdlAudio.h"

#include "desktop/ports/SoundDevice.h"
#include "runtime/base/Console.h"
#include "runtime/base/Text.h"
#include "runtime/time/Clock.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <map>

namespace desktop {
namespace {

constexpr int MAX_COPIES = 4;
constexpr rt::Milliseconds SAME_MOMENT{50};
/// The music's place, after those of the effects.
constexpr int MUSIC = SoundDevice::CHANNELS;

/// One playing. It has its channel until it is stopped, and is always stopped before the channel is used again.
class Voice final : public rt::Playback
{
public:
    Voice(const rt::Sound& sound, int channel) : sound_(&sound), channel_(channel), startedAt_(rt::clock().now()) {}

    void setVolume(double volume) override
    {
        const int level = std::clamp(rt::toInt(volume * MIX_MAX_VOLUME + 0.5), 0, MIX_MAX_VOLUME);
        if (sound_)
            channel_ == MUSIC ? Mix_VolumeMusic(level) : Mix_Volume(channel_, level);
    }

    void stop() override
    {
        if (sound_)
            channel_ == MUSIC ? Mix_HaltMusic() : Mix_HaltChannel(channel_);
        sound_ = nullptr;
    }

    bool playing() const override { return sound_ && (channel_ == MUSIC ? Mix_PlayingMusic() : Mix_Playing(channel_)); }

    bool isOf(const rt::Sound& sound) const { return sound_ == &sound; }
    bool justStarted() const { return rt::clock().now() - startedAt_ < SAME_MOMENT; }

private:
    /// Null once stopped.
    const rt::Sound* sound_;
    int channel_;
    rt::Milliseconds startedAt_;
};

/// None when they have become unreadable.
std::string bytesOf(const rt::Sound& sound)
{
    try {
        return sound.bytes.read();
    } catch (const std::runtime_error&) {
        return {};
    }
}

/// A sound in the form that the mixer plays; in neither when its bytes are no sound.
struct Prepared
{
    explicit Prepared(std::shared_ptr<const rt::Sound> sound) : source(std::move(sound)), bytes(bytesOf(*source))
    {
        // The mixer knows many more formats, whose decoders a downloaded module has no business reaching.
        const Mix_MusicType type = bytes.starts_with("OggS") ? MUS_OGG : bytes.starts_with("RIFF") ? MUS_WAV : MUS_NONE;
        if (type != MUS_NONE) {
            reader.reset(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
            if (source->streamed)
                music.reset(Mix_LoadMUSType_RW(reader.get(), type, SDL_FALSE));
            else
                effect.reset(Mix_LoadWAV_RW(reader.get(), SDL_FALSE));
        }
        if (!music && !effect)
            rt::reportError("The sound " + source->name + " cannot be decoded");
    }

    /// Held, so that no other sound can get its address, by which this is found.
    std::shared_ptr<const rt::Sound> source;
    /// Music is read from these while it plays.
    std::string bytes;
    /// Not left to the mixer, which leaks it when the bytes are damaged.
    std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> reader{nullptr, SDL_RWclose};
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music{nullptr, Mix_FreeMusic};
    std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> effect{nullptr, Mix_FreeChunk};
};

} // namespace

class SdlAudio::Mixer
{
public:
    ~Mixer()
    {
        for (const auto& voice : voices_)
            if (voice)
                voice->stop();
    }

    std::shared_ptr<rt::Playback> play(const std::shared_ptr<const rt::Sound>& sound, double volume, int times)
    {
        if (!device_.isOpen())
            return nullptr;
        const Prepared& prepared = prepared_.try_emplace(sound.get(), sound).first->second;
        if (prepared.music) {
            auto voice = takeChannel(MUSIC, *sound, volume);
            return Mix_PlayMusic(prepared.music.get(), times) < 0 ? nullptr : voice;
        }
        const int channel = Mix_GroupAvailable(-1);
        if (!prepared.effect || channel < 0 || copiesJustStarted(*sound) >= MAX_COPIES)
            return nullptr;
        auto voice = takeChannel(channel, *sound, volume);
        return Mix_PlayChannel(channel, prepared.effect.get(), times - 1) < 0 ? nullptr : voice;
    }

    void forget(const rt::Sound& sound)
    {
        for (const auto& voice : voices_)
            if (voice && voice->isOf(sound))
                voice->stop();
        prepared_.erase(&sound);
    }

private:
    std::shared_ptr<Voice> takeChannel(int channel, const rt::Sound& sound, double volume)
    {
        std::shared_ptr<Voice>& voice = voices_.at(channel);
        if (voice)
            voice->stop();
        voice = std::make_shared<Voice>(sound, channel);
        voice->setVolume(volume);
        return voice;
    }

    std::ptrdiff_t copiesJustStarted(const rt::Sound& sound) const
    {
        return std::ranges::count_if(
            voices_, [&sound](const auto& voice) { return voice && voice->isOf(sound) && voice->justStarted(); });
    }

    SoundDevice device_;
    std::map<const rt::Sound*, Prepared> prepared_;
    /// The latest on each channel.
    std::array<std::shared_ptr<Voice>, MUSIC + 1> voices_;
};

SdlAudio::SdlAudio() = default;
SdlAudio::~SdlAudio() = default;

std::shared_ptr<rt::Playback> SdlAudio::play(const std::shared_ptr<const rt::Sound>& sound, double volume, int times)
{
    if (!mixer_)
        mixer_ = std::make_unique<Mixer>();
    return mixer_->play(sound, volume, std::max(times, 1));
}

void SdlAudio::forget(const rt::Sound& sound)
{
    if (mixer_)
        mixer_->forget(sound);
}

} // namespace desktop

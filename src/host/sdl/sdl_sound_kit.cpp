/*
 * Plays effects on SDL_mixer's channels, and songs by rendering them with libopenmpt in the
 * mixer's music hook. Init opens the device and notes the rate and speakers, which each song
 * loaded afterwards is rendered with. Play puts a song on the hook, and the audio thread then
 * calls Fill for each buffer. Without any sound device Init still succeeds, but the kit stays
 * closed and both loaders return null.
 */
#include "host/sdl/sdl_sound_kit.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <libopenmpt/libopenmpt.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstdio>
#include <string>

namespace {

constexpr int32_t FullVolume = 256;

using Chunk = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;
using Module = std::unique_ptr<openmpt_module, decltype(&openmpt_module_destroy)>;

struct SdlSample final : KitSample {
    explicit SdlSample(Chunk chunk) : chunk(std::move(chunk)) {}

    Chunk chunk;
};

// From Play on, the module belongs to the mixer's thread; only the volume is shared with it.
class SdlSong final : public KitSong {
public:
    SdlSong(Module loaded, int32_t rate, int32_t speakers) : tune(std::move(loaded)), rate(rate), speakers(speakers)
    {
        // Minus one repeats the song without end.
        openmpt_module_set_repeat_count(tune.get(), -1);
    }

    ~SdlSong() override
    {
        // A song that another has replaced on the hook must leave it alone. Mix_HookMusic waits
        // for the audio lock, so Fill is no longer running when the module is freed.
        if (Mix_GetMusicHookData() == this)
            Mix_HookMusic(nullptr, nullptr);
    }

    SongType GetType() const override
    {
        constexpr std::pair<std::string_view, SongType> Types[] = {
            {"mod", SongType::Mod}, {"s3m", SongType::S3m}, {"xm", SongType::Xm}, {"it", SongType::It}};

        // The string belongs to the caller, and has to go back to libopenmpt to be freed.
        const std::unique_ptr<const char, decltype(&openmpt_free_string)> name(
            openmpt_module_get_metadata(tune.get(), "type"), openmpt_free_string);
        for (const auto& type : Types) {
            if (name && type.first == name.get())
                return type.second;
        }
        return SongType::Other;
    }

    // The limit of 256 keeps the gain in Fill at or below one, so a scaled sample still fits in 16
    // bits.
    void SetMasterVolume(int32_t newVolume) override { volume = std::clamp(newVolume, 0, FullVolume); }

    void SetPanSeparation(int32_t percent) override
    {
        openmpt_module_set_render_param(tune.get(), OPENMPT_MODULE_RENDER_STEREOSEPARATION_PERCENT, percent);
    }

    void Play() override
    {
        // A lambda without captures converts to the plain function pointer that the mixer takes,
        // so the song travels as the hook's data.
        const auto fill = [](void* song, Uint8* stream, int bytes) {
            static_cast<SdlSong*>(song)->Fill({reinterpret_cast<int16_t*>(stream), bytes / sizeof(int16_t)});
        };
        Mix_HookMusic(fill, this);
    }

private:
    void Fill(std::span<int16_t> samples)
    {
        // The count is in frames, so 1024 values are 1024 frames in mono but 512 in stereo.
        if (speakers == 1)
            openmpt_module_read_mono(tune.get(), rate, samples.size(), samples.data());
        else
            openmpt_module_read_interleaved_stereo(tune.get(), rate, samples.size() / 2, samples.data());

        // Read once, so that a whole buffer gets the same volume even if it is changed meanwhile.
        const int32_t gain = volume;
        for (int16_t& sample : samples)
            sample = static_cast<int16_t>(sample * gain / FullVolume);
    }

    Module tune;
    int32_t rate;
    int32_t speakers;
    std::atomic<int32_t> volume = FullVolume;
};

// The device plays one half of the buffer while the other is mixed, and wants a power of two.
int32_t FramesPerMix(const SoundFormat& format)
{
    // At 44100 Hz and 100 milliseconds the buffer has 4410 frames; half of that is 2205, rounded
    // down to 2048.
    return std::bit_floor(static_cast<uint32_t>(format.rate * format.bufferMilliseconds / 1000 / 2));
}

}  // namespace

SdlSoundKit::~SdlSoundKit()
{
    Close();
}

bool SdlSoundKit::Init(const SoundFormat& format)
{
    // Once the device is known to be missing, later calls don't look for it again.
    if (deviceMissing)
        return true;

    rate = format.rate;
    speakers = format.mixer == Mixer::Mono || format.mixer == Mixer::QualityMono ? 1 : 2;
    // The last zero allows no change to the format, so the mixer converts if need be, and the rate
    // and speakers noted above hold for the songs.
    open = Mix_OpenAudioDevice(rate, AUDIO_S16SYS, speakers, FramesPerMix(format), nullptr, 0) == 0;
    if (open) {
        channelCount = Mix_AllocateChannels(format.channels);
        return true;
    }

    // Copied before the next SDL call, which could replace the error.
    const std::string reason = SDL_GetError();
    // A negative count means that SDL cannot list the devices, which is taken for none. If there
    // are some, Init returns false and may be tried again.
    deviceMissing = SDL_GetNumAudioDevices(0) <= 0;
    if (deviceMissing)
        std::fprintf(stderr, "No sound device (%s): playing in silence.\n", reason.c_str());
    return deviceMissing;
}

void SdlSoundKit::Close()
{
    // Each successful opening is closed once, even when the destructor follows an earlier Close.
    if (open)
        Mix_CloseAudio();
    open = false;
    channelCount = 0;
}

std::unique_ptr<KitSample> SdlSoundKit::LoadSample(std::string_view, std::span<const uint8_t> file)
{
    if (!open)
        return nullptr;

    // The 1 makes the mixer free the stream, even on failure. The sound is converted to the
    // device's format here, which is why the device must be open.
    Chunk chunk(Mix_LoadWAV_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1), Mix_FreeChunk);
    return chunk ? std::make_unique<SdlSample>(std::move(chunk)) : nullptr;
}

std::unique_ptr<KitSong> SdlSoundKit::LoadSong(std::string_view, std::span<const uint8_t> file)
{
    if (!open)
        return nullptr;

    Module tune(openmpt_module_create_from_memory2(file.data(), file.size(), openmpt_log_func_silent, nullptr, nullptr,
                                                   nullptr, nullptr, nullptr, nullptr),
                openmpt_module_destroy);
    return tune ? std::make_unique<SdlSong>(std::move(tune), rate, speakers) : nullptr;
}

int32_t SdlSoundKit::Play(KitSample& sample, int32_t channel, int32_t volume, bool loop)
{
    // This gives the first free channel, or -1 when all are busy.
    if (channel == -1)
        channel = Mix_GroupAvailable(-1);
    if (!HasChannel(channel))
        return -1;

    // The volume is set on a silent channel, so that neither the old sound nor the new is heard at the wrong one.
    Mix_HaltChannel(channel);
    SetVolume(channel, volume);
    // A loop count of -1 repeats without end, and 0 plays the sound once.
    return Mix_PlayChannel(channel, static_cast<SdlSample&>(sample).chunk.get(), loop ? -1 : 0);
}

void SdlSoundKit::SetVolume(int32_t channel, int32_t volume)
{
    // Maps 0 to 256 onto the mixer's 0 to 128, rounding to the nearest: 101 gives (12928 + 128) /
    // 256 = 51.
    if (HasChannel(channel))
        Mix_Volume(channel, (std::clamp(volume, 0, FullVolume) * MIX_MAX_VOLUME + FullVolume / 2) / FullVolume);
}

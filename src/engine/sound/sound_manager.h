#pragma once

#include "engine/base/memory.h"
#include "engine/base/ptr_array.h"
#include "host/sound_kit.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

// An effect in the cache. One that could not be loaded has no handle, and is not tried again.
struct SoundSample : Pooled {
    std::u16string name;
    std::unique_ptr<KitSample> handle;
};

// Plays effects and one looping tune, both by file name. It is the only user of the host's sound kit, which it keeps
// open exactly while one of its two volumes is above 0. Volumes run from 0 to FullVolume.
class CSoundManager : public Pooled {
public:
    static constexpr int32_t FullVolume = 256;
    static constexpr int32_t AnyChannel = -1;
    static constexpr int32_t NoChannel = -1;

    ~CSoundManager();

    void Configure(int32_t newQuality, int32_t newMusicVolume, int32_t newEffectsVolume);
    void SetSoundVolume(int32_t volume);
    void SetMusicVolume(int32_t volume);
    void SetQuality(int32_t level);  // 0 to 4; a change starts the tune again

    // Returns the channel that plays the effect, or NoChannel.
    int32_t PlaySound(std::u16string_view name, int32_t volume, int32_t channel = AnyChannel, bool loop = false);
    int32_t PlaySoundA(std::string_view name, int32_t volume, int32_t channel = AnyChannel, bool loop = false);
    void SetChannelVolume(int32_t channel, int32_t volume);

    // A tune of that name that is already playing just goes on.
    void PlayMusic(std::u16string_view name, int32_t baseVolume);
    void PlayMusicA(std::string_view name, int32_t baseVolume);
    void StopMusic();

private:
    void Open();
    void Close();
    void UpdateOpenState();
    const SoundSample& GetSample(std::u16string_view name);
    void ResumeMusic();
    void StartSong();

    std::unique_ptr<KitSong> song;
    PtrArray<SoundSample> samples;
    bool open = false;
    int32_t effectsVolume = FullVolume;
    int32_t musicVolume = FullVolume;
    int32_t quality = 0;
    std::u16string musicName;  // outlasts the song, so that the tune comes back with the volume
    int32_t musicBaseVolume = 0;
};

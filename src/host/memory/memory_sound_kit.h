#pragma once

#include "host/sound_kit.h"

#include <optional>
#include <string>
#include <vector>

// A record of what would have been heard. It takes any file for a sound, and hands out its channels in turn.
struct MemorySoundKit final : SoundKit {
    struct Effect {
        std::string name;
        int32_t channel;
        int32_t volume;  // follows SetVolume until the channel is used again
        bool loop;
    };

    struct Music {
        std::string name;
        int32_t volume = 256;
        int32_t panSeparation = 100;
    };

    bool Init(const SoundFormat& newFormat) override;
    void Close() override { format.reset(); }
    std::unique_ptr<KitSample> LoadSample(std::string_view name, std::span<const uint8_t> file) override;
    std::unique_ptr<KitSong> LoadSong(std::string_view name, std::span<const uint8_t> file) override;
    int32_t Play(KitSample& sample, int32_t channel, int32_t volume, bool loop) override;
    void SetVolume(int32_t channel, int32_t volume) override;

    int32_t failingInits = 0;  // how many more tries fail
    SongType songType = SongType::Xm;

    std::optional<SoundFormat> format;  // while open
    std::vector<Effect> effects;        // all that were played, in order
    std::optional<Music> music;         // what plays now
    int32_t samplesLoaded = 0;
    int32_t songsStarted = 0;
};

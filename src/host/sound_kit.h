#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

enum class Mixer : int32_t { Autodetect = 0, QualityAutodetect = 4, Mono = 8, QualityMono = 9 };

struct SoundFormat {
    Mixer mixer;
    int32_t rate;  // Hz
    int32_t channels;
    int32_t bufferMilliseconds;
};

enum class SongType { Mod, S3m, Xm, It, Other };

// An effect in the kit's memory. Destroying it silences the channels that play it.
class KitSample {
public:
    virtual ~KitSample() = default;
};

// A tracker module. Once started it loops until it is destroyed; only one plays at a time.
class KitSong {
public:
    virtual ~KitSong() = default;

    virtual SongType GetType() const = 0;
    virtual void SetMasterVolume(int32_t volume) = 0;
    virtual void SetPanSeparation(int32_t percent) = 0;  // before Play
    virtual void Play() = 0;
};

// Mixes effects and music. Volumes run from 0 to 256. Until Init has succeeded nothing loads and nothing plays.
// Samples and songs are destroyed before Close.
class SoundKit {
public:
    virtual ~SoundKit() = default;

    virtual bool Init(const SoundFormat& format) = 0;
    virtual void Close() = 0;

    // Both take the image of a file, which they don't keep, and give null for one they cannot play. The name is
    // only a label.
    virtual std::unique_ptr<KitSample> LoadSample(std::string_view name, std::span<const uint8_t> file) = 0;
    virtual std::unique_ptr<KitSong> LoadSong(std::string_view name, std::span<const uint8_t> file) = 0;

    // Channel -1 asks for a free one. Returns the channel taken, or -1 if there is none.
    virtual int32_t Play(KitSample& sample, int32_t channel, int32_t volume, bool loop) = 0;
    virtual void SetVolume(int32_t channel, int32_t volume) = 0;
};

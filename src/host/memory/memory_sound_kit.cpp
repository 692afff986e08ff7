/*
 * Plays nothing, and notes in the kit's public fields what was asked of it: effects in a growing
 * list, the current song in one optional. Samples and songs carry only a name, since the file's
 * bytes are ignored. A song keeps its settings to itself until Play copies them into the kit, and
 * from then on its setters write to the kit's copy. Init must have succeeded before anything
 * loads.
 */
#include "host/memory/memory_sound_kit.h"

#include <algorithm>

namespace {

struct MemorySample final : KitSample {
    explicit MemorySample(std::string_view name) : name(name) {}

    std::string name;
};

class MemorySong final : public KitSong {
public:
    MemorySong(MemorySoundKit& kit, std::string_view name) : kit(kit), waiting{std::string(name)} {}

    ~MemorySong() override
    {
        if (playing)
            kit.music.reset();
    }

    SongType GetType() const override { return kit.songType; }
    void SetMasterVolume(int32_t volume) override { State().volume = volume; }
    void SetPanSeparation(int32_t percent) override { State().panSeparation = percent; }

    void Play() override
    {
        playing = true;
        kit.music = waiting;
        ++kit.songsStarted;
    }

private:
    MemorySoundKit::Music& State() { return playing ? *kit.music : waiting; }

    MemorySoundKit& kit;
    MemorySoundKit::Music waiting;
    bool playing = false;
};

}  // namespace

bool MemorySoundKit::Init(const SoundFormat& newFormat)
{
    if (failingInits > 0) {
        --failingInits;
        return false;
    }
    format = newFormat;
    return true;
}

std::unique_ptr<KitSample> MemorySoundKit::LoadSample(std::string_view name, std::span<const uint8_t>)
{
    if (!format)
        return nullptr;
    ++samplesLoaded;
    return std::make_unique<MemorySample>(name);
}

std::unique_ptr<KitSong> MemorySoundKit::LoadSong(std::string_view name, std::span<const uint8_t>)
{
    return format ? std::make_unique<MemorySong>(*this, name) : nullptr;
}

int32_t MemorySoundKit::Play(KitSample& sample, int32_t channel, int32_t volume, bool loop)
{
    // The number of effects so far picks the channel: with 8 channels and 9 effects in the list,
    // the next gets 9 % 8 = 1. This reads the format, so the kit must be open.
    if (channel == -1)
        channel = static_cast<int32_t>(effects.size()) % format->channels;
    effects.push_back({static_cast<MemorySample&>(sample).name, channel, volume, loop});
    return channel;
}

void MemorySoundKit::SetVolume(int32_t channel, int32_t volume)
{
    // The search runs from the back, so earlier effects on the same channel keep the volume they
    // ended with.
    const auto latest =
        std::find_if(effects.rbegin(), effects.rend(), [channel](const Effect& e) { return e.channel == channel; });
    if (latest != effects.rend())
        latest->volume = volume;
}

#pragma once

#include "host/sound_kit.h"

// Effects through SDL2_mixer and music through libopenmpt. On a desktop without a sound device Init succeeds and all
// stays silent, since trying again would only keep the player waiting.
class SdlSoundKit final : public SoundKit {
public:
    ~SdlSoundKit() override;

    bool Init(const SoundFormat& format) override;
    void Close() override;
    std::unique_ptr<KitSample> LoadSample(std::string_view name, std::span<const uint8_t> file) override;
    std::unique_ptr<KitSong> LoadSong(std::string_view name, std::span<const uint8_t> file) override;
    int32_t Play(KitSample& sample, int32_t channel, int32_t volume, bool loop) override;
    void SetVolume(int32_t channel, int32_t volume) override;

private:
    bool HasChannel(int32_t channel) const { return channel >= 0 && channel < channelCount; }

    bool open = false;
    bool deviceMissing = false;
    int32_t channelCount = 0;
    int32_t rate = 0;
    int32_t speakers = 0;
};

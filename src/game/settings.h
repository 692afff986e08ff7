#pragma once

#include <cstdint>

// What the player chooses on the settings and controls pages. The application owns and saves it.
struct GameSettings {
    static constexpr int32_t MaxLevel = 4;  // of the volumes and the quality
    static constexpr int32_t MaxModLod = 2;

    int32_t ModLod = 0;  // 0 full models, 1 medium, 2 coarse
    bool IsLight = true;
    bool DrawNebulas = true;
    bool EngineTrails = true;
    bool DrawGradient = false;
    int32_t SoundVolume = 0;
    int32_t MusicVolume = 0;
    int32_t SoundQuality = 0;
    bool ReverseControl = false;
    bool AutoTarget = false;
};

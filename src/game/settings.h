#pragma once

#include <cstdint>

// What the player chooses on the settings and controls pages. The application owns and saves it.
struct GameSettings {
    int32_t ModLod = 0;  // 0 full models, 1 medium, 2 coarse
    bool IsLight = true;
    bool DrawNebulas = true;
    bool EngineTrails = true;
    bool DrawGradient = false;
    int32_t SoundVolume = 0;   // 0 to 4
    int32_t MusicVolume = 0;   // 0 to 4
    int32_t SoundQuality = 0;  // 0 to 4
    bool ReverseControl = false;
    bool AutoTarget = false;
};

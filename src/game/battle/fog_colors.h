#pragma once

#include "engine/files/ini_reader.h"

#include <cstdint>

// Channels run from 0 to 255.
struct FogColor {
    int32_t red = 0;
    int32_t green = 0;
    int32_t blue = 0;
};

// The two ends of the sky's gradient.
struct FogColorPair {
    FogColor first;
    FogColor second;
};

// FogColors.ini, which gives each mission of the campaign a sky for each of its numbered states.
class FogColorFile {
public:
    FogColorFile();

    // Black where the file, the mission, the state or one of its values is missing.
    FogColorPair Find(int32_t missionIndex, int32_t state);

private:
    CIniReader reader;
};

#pragma once

#include <cstdint>

class CockpitFile;
class CSprite;
class CSpriteLayer;
class SKPlayer;

// Blinks while the mission allows a hyperjump.
class JumpButton {
public:
    JumpButton(CSpriteLayer& layer, const CockpitFile& cockpit);

    void Update(const SKPlayer& player);

private:
    CSprite& button;
    int32_t blinkCounter = 0;
};

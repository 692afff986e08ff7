#pragma once

#include "engine/base/memory.h"

#include <array>
#include <cstdint>
#include <string_view>

class CSprite;
class CSpriteLayer;
struct SKPilot;

// The lives and the score at the top of the cockpit in survival mode. The sprites belong to the layer.
class SurvivalDisplay : public Pooled {
public:
    // The name of the ship's cockpit file tells where there is room.
    SurvivalDisplay(CSpriteLayer& layer, std::string_view cockpitFile, SKPilot& pilot);

    void SetVisible(bool show);
    void ShowLives();
    // Counts the score that is shown a step up towards the pilot's, which it caps when it runs out of digits.
    void Tick();

private:
    SKPilot& Pilot;
    CSprite* LifeIcon;
    CSprite* LifeDigit;
    std::array<CSprite*, 6> ScoreDigits;  // the ones first
    uint32_t ShownScore = 0;
};

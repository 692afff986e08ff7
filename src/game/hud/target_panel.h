#pragma once

#include "game/hud/hud_parts.h"

class CockpitFile;
class SKObject;
class SKPlayer;

// The player's target: its kind, name and distance, and what is left of its shield and hull.
class TargetPanel {
public:
    TargetPanel(CSpriteLayer& layer, const CockpitFile& cockpit, const CFont& font);

    void Update(const SKPlayer& player);

private:
    void Show(const SKObject& target, int64_t metres);
    void Clear();

    CSprite& shieldGauge;
    CSprite& systemGauge;  // follows the target, but stays hidden
    CSprite& hullGauge;
    CSprite& icon;
    HudText name;
    HudText distance;
};

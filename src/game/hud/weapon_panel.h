#pragma once

#include "game/hud/hud_parts.h"
#include "objects/player.h"

#include <array>

class CockpitFile;

// The selected weapon: its icon, the light of its bay, its ammunition and its crosshair.
class WeaponPanel {
public:
    WeaponPanel(CSpriteLayer& layer, const CockpitFile& cockpit, const CFont& font, const SKPlayer& player);

    // Clears the player's WeaponsChanged and AmmoChanged.
    void Update(SKPlayer& player);

private:
    void ShowSelection(const SKPlayer& player);
    void ShowAmmo(const WeaponRecord* weapon);

    CSprite& crosshatch;
    CSprite& icon;
    CSprite& disabledMarker;
    std::array<CSprite*, SKPlayer::BayCount> lights{};  // for empty bays too, since a script may fill them
    HudText ammo;
};

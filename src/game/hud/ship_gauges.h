#pragma once

#include <string_view>

class CockpitFile;
class CSprite;
class CSpriteLayer;
class SKPlayer;

// How the player's ship is doing: a bar for its speed, a glow that fades with its shield, and a picture of its hull.
class ShipGauges {
public:
    ShipGauges(CSpriteLayer& layer, const CockpitFile& cockpit, std::string_view shipName);

    void Update(const SKPlayer& player);

    const CSprite& GetSpeedBar() const { return speedBar; }

private:
    void ShowSpeed(const SKPlayer& player);
    void ShowShield(const SKPlayer& player);

    CSprite& speedBar;
    CSprite& shield;
    CSprite* hull = nullptr;  // only the ships of the hangar have a picture
};

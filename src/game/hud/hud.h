#pragma once

#include "engine/graphics/sprite_layer.h"

#include <memory>
#include <string_view>

class CLayerGroup;
class CockpitFile;
class SKPlayer;

// The cockpit's instruments, as a layer above the 3D view and the cockpit's picture. Once a frame they mirror the
// player's ship, its target and the scene's messages. The ship's file says where each of them stands.
//
// The battle screen owns it. Nothing but Load may be called before Load.
class SKHud final : public CSpriteLayer {
public:
    SKHud();
    ~SKHud() override;

    // The ship's name, that of its template, chooses the hull picture. The auto-aim crosshairs become layers of the
    // group, and leave it when the HUD is destroyed.
    void Load(const CockpitFile& cockpit, std::string_view shipName, SKPlayer& player, CLayerGroup& group);

    // Also counts down the scene's radio and log timers.
    void Update(SKPlayer& player);
    using CSpriteLayer::Update;

    // Until the next update.
    void HideCrosshairs();
    // Returns whether the button is now on.
    bool ToggleAutoFire();

    // What the stylus can touch.
    Rect GetSteeringPad() const;
    Rect GetAutoFireArea() const;
    Rect GetThrottleArea() const;  // as high as the speed bar, and a little wider

    const CSprite& GetRadarFrame() const;

    bool Active = true;  // without it the instruments stand still

private:
    struct Instruments;

    std::unique_ptr<Instruments> instruments;
};

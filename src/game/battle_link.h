#pragma once

#include "engine/base/fixed.h"
#include "game/difficulty.h"

#include <cstdint>
#include <string_view>

class CSpriteLayer;

// The stylus on the steering pad; all zero while it is not.
struct StickState {
    Fixed X = 0;  // -1.0 to 1.0
    Fixed Y = 0;
    int32_t DX = 0;  // pixels from the centre of the pad
    int32_t DY = 0;
};

// The result words that have a meaning. Scripts may return others; any but None ends the mission.
enum class MissionResult : int32_t { None = 0, Success = 1, Failure = 2 };

// What the scene, its objects and the mission script ask of the screen that shows the battle.
// The base class is the absence of such a screen, as in the hangar: nobody steers, counts or
// shows anything.
class BattleLink {
public:
    virtual ~BattleLink() = default;

    virtual Difficulty GetDifficulty() const { return Difficulty::Easy; }
    virtual bool IsSurvival() const { return false; }
    virtual StickState GetStick() const { return {}; }
    // May be called in the middle of an object's update, so it must not destroy the scene.
    virtual void EndMission(MissionResult /*result*/) {}

    virtual void CountLaserShots(int32_t /*beams*/) {}
    virtual void CountMissileLaunch() {}
    virtual void CountLaserHit() {}
    virtual void CountMissileHit() {}
    virtual void CountLaserKill() {}
    virtual void CountMissileKill() {}

    // The layer for the player's target markers. It outlives the player's ship.
    virtual CSpriteLayer* GetCockpitLayer() { return nullptr; }
    // The player's hull is gone: the crosshairs vanish and the 3D view fills the screen.
    virtual void WidenView() {}
    // The player's ship explodes: the cockpit, its instruments and the survival score vanish.
    virtual void ShowDeathView() {}
    // The pilot's lives have changed.
    virtual void ShowLives() {}
    // A radio message begins: a package message that stands in its place is dismissed.
    virtual void MakeRoomForRadio() {}

    // Colours are 0 to 255 a channel, the level 0 to 32.
    virtual void SetFadeLayer(int32_t /*red*/, int32_t /*green*/, int32_t /*blue*/, int32_t /*level*/,
                              int32_t /*ticksPerLevel*/)
    {}
    virtual void SetFogColors(int32_t /*red1*/, int32_t /*green1*/, int32_t /*blue1*/, int32_t /*red2*/,
                              int32_t /*green2*/, int32_t /*blue2*/)
    {}
    virtual void SetFogColor2(int32_t /*state*/) {}
    virtual void SetPackageIcon(int32_t /*frame*/, std::string_view /*text*/) {}
    // An x or y of -1 centres the text.
    virtual void WriteText(std::string_view /*text*/, int32_t /*x*/, int32_t /*y*/, int32_t /*time*/) {}
    virtual void WriteText2(std::string_view /*text*/, int32_t /*x*/, int32_t /*y*/, int32_t /*time*/) {}
    virtual void PauseGame(int32_t /*ticks*/) {}
    virtual void PressJump(int32_t /*ticks*/) {}
    virtual void ChangeTunnelTexture(std::string_view /*fileName*/) {}
    virtual void SetWarpColors() {}
    virtual void EndWarpColors() {}
};

#pragma once

#include "engine/screens/input.h"
#include "game/scene.h"
#include "game/weapon_record.h"
#include "objects/fighter.h"
#include "objects/target_markers.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

// The ship that the player flies: a fighter steered by the keys and the stylus, with the camera in its cockpit.
// It never leaves the scene by itself. When it has exploded, the battle screen ends the mission or revives it.
//
// The battle screen, the HUD and the mission script work on its public fields.
class SKPlayer final : public SKFighter {
public:
    static constexpr int32_t BayCount = 4;
    static constexpr int32_t NoJump = -1;

    explicit SKPlayer(SKScene& scene);

    bool Update(G3DScene& scene, G3DCamera* camera) override;
    void OnEvent(const ObjectMessage& message) override;
    void SetProperty(const DefKey& key, PropertyId id) override;
    void GetProperty(DefKey& key, PropertyId id, int32_t component) const override;
    void DrawOverlay(G3DCamera& camera) override;
    std::optional<RadarInfo> GetRadarInfo() const override { return std::nullopt; }

    // A key went down or up. Both words are made of ControlBits: those of all keys now held, and the key's own.
    void HudCommand(uint32_t heldBits, KeyEvent event, uint32_t keyBits);

    // Null for an empty bay, and for a number that is none.
    WeaponRecord* GetWeapon(int32_t bay) const;
    WeaponRecord* GetSelectedWeapon() const { return GetWeapon(SelectedBay); }
    std::span<const std::unique_ptr<WeaponRecord>> SecondaryBays() const { return std::span(Bays).subspan(1); }
    // The next bay with something to fire. The first empty bay leads back to the laser.
    void NextWeapon();
    // A laser lends the ship its colour, power and range.
    void SelectBay(int32_t bay);

    std::string Cockpit;    // the file that describes the cockpit and the HUD
    Fixed TargetSpeed = 0;  // the throttle

    std::array<std::unique_ptr<WeaponRecord>, BayCount> Bays;  // the first holds the laser
    int32_t SelectedBay = 0;
    bool WeaponsChanged = true;  // the HUD clears these two when it has caught up
    bool AmmoChanged = false;
    bool FireHeld = false;  // by the stylus
    bool AutoFire = false;

    int32_t JumpFlag = NoJump;  // otherwise the frame of the HUD's jump button
    bool InHyperspace = false;
    HyperspacePhase HyperPhase = HyperspacePhase::Off;  // means something only while InHyperspace

private:
    struct MarkedEnemy {
        ObjectHandle Object;
        int64_t Distance = INT64_MAX;
    };

    // Whole and fractional steps of the turn in one tick.
    struct TurnAmount {
        Fixed Yaw = 0;
        Fixed Pitch = 0;
    };

    void RemoveTarget() override;
    void FlashScreen();
    void TakeBolt(const ObjectMessage& hit);
    void StartExplosion() override;
    bool ExplosionTick() override;

    // Flight (player_steering.cpp).

    void Steer();
    void WorkThrottle();
    void SlowForTurn();
    TurnAmount PadTurn(const StickState& stick);
    TurnAmount KeyTurn();
    void ApplyTurn(TurnAmount turn);
    void UpdateVelocity();

    // Weapons (player_weapons.cpp).

    bool IsWeaponAvailable() const;
    bool WantsToFire() const;
    void Fire();
    void FireMissile(WeaponRecord& weapon);
    void SelectAfterEmpty();

    // Targets (player_targeting.cpp).

    void UpdateLock() override;
    bool CanLock(const SKObject& target) const override;
    void Scan(SKObject& target) const;
    bool IsAhead(const SKObject& other) const;
    bool IsCandidate(const SKObject& other) const;
    const SKObject* NextTarget() const;
    template <typename Test>
    const SKObject* NearestCandidate(Test accepts) const;
    void AutoTarget(bool force);
    void MarkEnemies();
    bool ChooseTarget(const SKObject* target);

    // The jump (player_jump.cpp).

    void HyperCharge();
    void CancelJump();
    void HyperTunnel();
    void HyperExit();
    void EnterPhase(HyperspacePhase phase);
    void EndJump();
    void Refit();
    void ForceSpeed(Fixed speed);

    uint32_t InputBits = 0;
    Fixed YawRate = 0;
    Fixed PitchRate = 0;
    int32_t MissileTicks = 0;  // since the last launch
    int32_t ChargeTicks = 0;

    std::array<MarkedEnemy, TargetMarkers::EnemyCount> MarkedEnemies;  // the nearest besides the target, nearest first
    std::unique_ptr<TargetMarkers> Markers;                            // null without a cockpit
};

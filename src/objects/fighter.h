#pragma once

#include "objects/combatant.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// What a ship is doing. Scripts read and write these numbers; any other number is as good as asleep.
enum AIMode : int32_t {
    AI_SATTACK = 1,  // an attack run
    AI_STOATTACK,    // about to begin one, or to break away if the target is too close
    AI_SGOAWAY,      // breaking away
    AI_CRUISE,       // circling its way point between two searches
    AI_SLEEP,        // keeping its course, but for obstacles
    AI_INTERCEPT,    // searching for an enemy
    AI_UNHANDLED,
    AI_TOHYPERSPACE,
    AI_FROMHYPERSPACE,
    AI_GOTO,  // flying to its target
    AI_NONE,  // keeping its course, whatever lies ahead
};

enum class LockStatus { Locked, Locking, None };

// A ship that flies itself: it picks an enemy from its EnemyGroup, makes attack runs and breaks away, dodges
// obstacles, and on a script's order flies somewhere or jumps. Capital ships and the player's ship derive from it
// and replace the pilot.
class SKFighter : public Combatant {
public:
    explicit SKFighter(SKScene& scene);

    bool Update(G3DScene& scene, G3DCamera* camera) override;
    void OnEvent(const ObjectMessage& message) override;
    void SetProperty(const DefKey& key, PropertyId id) override;
    void GetProperty(DefKey& key, PropertyId id, int32_t component) const override;
    void OnAttacked(SKObject* attacker) override;
    void OnTouch(SKObject& other) override;
    void SetEvadePoint(const Vec3* push) override;

    AIMode GetAIState() const { return AIState; }
    // Drops the target, unless the ship was fighting or is now sent to it.
    void SetAIState(AIMode state);
    // Turns to attack it. Null is allowed.
    void SetTarget(const SKObject* target);

    // Shows its target, its state and the hit rate of all lasers in the HUD's log line.
    void DebugState() const;

    LockStatus LockState = LockStatus::None;

protected:
    static constexpr Fixed JumpAcceleration = ToFixed(0.1875);

    void RemoveTarget() override;
    // What TimerDamage deals the ship on every tenth of the given ticks.
    std::optional<ObjectMessage> TimerHit(int32_t ticks) const;

    // Missiles (fighter_missiles.cpp).

    // Does nothing unless the template makes a rocket.
    void LaunchMissile(const SKObject* target, std::string_view templateName, bool homing);
    virtual void UpdateLock();
    virtual bool CanLock(const SKObject& target) const;

    // The pilot (fighter_ai.cpp).

    // One tick of turning towards SteerDir. True if the ship was already on target.
    bool SteerToward();
    // One tick on the way to the target; on arrival the script is told.
    void Approach(const SKObject& destination);

    // Jumps (fighter_jump.cpp).

    bool IsJumping() const { return AIState == AI_TOHYPERSPACE || AIState == AI_FROMHYPERSPACE; }
    // One tick of either. False when the ship has left the world.
    bool Jump();

    AIMode AIState = AI_INTERCEPT;
    int32_t StateTicks = 0;  // since SetAIState
    int32_t TimerDamage = 0;
    ObjectHandle Attacker;

private:
    static constexpr int32_t EvadeTicks = 480;

    void UseWeapons();
    bool TryMissile();

    void Think();
    bool EvadeStep();
    void StartEvading();
    void Intercept();
    void Cruise();
    void ToAttack(const SKObject& target);
    void Attack(const SKObject& target);
    void Rescan();
    void GoAway(const SKObject& target);
    void ShakeOff(const SKObject& target);
    void GoTo(const SKObject& destination);

    bool ToHyperspace();
    void FromHyperspace();

    Fixed AttackDist = 0;  // how far it breaks away
    std::optional<Vec3L> WayPoint;
    bool Evading = false;  // after a hit
    int32_t EvadeCounter = 0;
    std::optional<Vec3> EvadeVector;  // the unit direction away from obstacles

    Vec3 JumpDir{0, 0, FixedOne};
    AIMode NextAIState = AI_INTERCEPT;  // after a jump in

    std::string MissileName;
    int32_t MissileNum = 0;
    bool UseMissile = false;
    int32_t MissileCooldown = 0;  // runs only while the ship is on target
    bool MissileSide = true;      // the next one leaves on the right
    int32_t LockCounter = 0;
    int32_t UnlockCounter = 0;
};

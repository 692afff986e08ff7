/*
 * Launches missiles and tracks the lock on a target. TryMissile decides whether a shot is due and
 * pays for it with MissileNum and MissileCooldown, while LaunchMissile builds the rocket and hands
 * it to the scene. UpdateLock is a separate three-state machine that moves by one step a call, and
 * a launch sends it back to Locking.
 */
#include "objects/fighter.h"

#include "engine/base/random.h"
#include "game/scene.h"
#include "objects/rocket.h"

namespace {

constexpr Fixed MinMissileRange = ToFixed(6);
constexpr Fixed MaxMissileRange = ToFixed(48);
constexpr Vec3 RightRail{ToFixed(0.3), ToFixed(0.2), ToFixed(0.5)};
constexpr Vec3 LeftRail{-RightRail.x, RightRail.y, RightRail.z};
constexpr int32_t LaunchVolume = 256;

// 30 to 37 ticks.
int32_t RandomCooldown()
{
    constexpr int32_t Unit = RandMax + 1;
    // A quarter of a roll adds less than 0.25 of Unit, so the result stays between 30 and just
    // under 37.5 before it is rounded down.
    return (Unit + Rand() / 4) * 30 / Unit;
}

}  // namespace

bool SKFighter::TryMissile()
{
    const bool inRange = TargetDistance > MinMissileRange && TargetDistance < MaxMissileRange;
    // The cooldown is only tested here; UseWeapons counts it down.
    if (!UseMissile || MissileNum <= 0 || MissileCooldown != 0 || !inRange)
        return false;

    LaunchMissile(GetTarget(), MissileName, true);
    --MissileNum;
    MissileCooldown = RandomCooldown();
    return true;
}

void SKFighter::LaunchMissile(const SKObject* target, std::string_view templateName, bool homing)
{
    std::unique_ptr<SKObject> object = Scene.CreateObject(templateName);
    // The unique_ptr still owns the object, so one that is not a rocket is destroyed on return.
    auto* rocket = dynamic_cast<SKRocket*>(object.get());
    if (!rocket)
        return;

    rocket->SetTarget(target);
    rocket->Homing = homing;
    rocket->Owner = Handle;
    rocket->Orientation = Orientation;
    // The rail offset is in the ship's own axes, and successive launches alternate between the two
    // sides.
    rocket->Position = ToWorld(MissileSide ? RightRail : LeftRail);
    MissileSide = !MissileSide;
    // Ownership passes to the scene, and the rocket gets its first update at once.
    Scene.AddObject(std::move(object)).Update(Scene, Scene.GetCamera());

    LockState = LockStatus::Locking;
    LockCounter = 0;
    Scene.PlaySoundAt(this, u"sounds/ingame/rocket1.wav", LaunchVolume);
}

bool SKFighter::CanLock(const SKObject& /*target*/) const
{
    return Aligned;
}

// A lock that is still being gained breaks at once; one that holds survives the target's UnlockTime out of sight.
void SKFighter::UpdateLock()
{
    const SKObject* target = GetTarget();
    if (!target)
        return;

    const bool inSight = CanLock(*target);
    switch (LockState) {
    case LockStatus::None:
        if (inSight) {
            LockState = LockStatus::Locking;
            LockCounter = 0;
        }
        break;
    case LockStatus::Locking:
        if (!inSight) {
            LockState = LockStatus::None;
        } else if (++LockCounter >= target->LockTime) {
            LockState = LockStatus::Locked;
            UnlockCounter = 0;
        }
        break;
    case LockStatus::Locked:
        if (!inSight && ++UnlockCounter >= target->UnlockTime)
            LockState = LockStatus::None;
        break;
    }
}

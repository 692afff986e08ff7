/*
 * Runs a large ship that flies straight or jumps while its turrets pick and shoot their own
 * target, apart from the one it flies to. Update moves the ship and lets UpdateTurrets choose the
 * tick and the gun; TurretPosition then finds the gun's place on the hull and FireTurret launches
 * the bolt. Events skip most of the fighter's reactions, and a hit that the shield absorbs flashes
 * where it struck.
 */
#include "objects/capital_ship.h"

#include "engine/base/random.h"
#include "game/scene.h"
#include "objects/laser_bolt.h"
#include "objects/property_values.h"
#include "objects/sprite_effect.h"
#include "render3d/models/model.h"

namespace {

constexpr Fixed TurretRange = ToFixed(46);  // summed by axis
constexpr int32_t TurretSearchPeriod = 5;
constexpr Fixed TurretBoltSpeed = ToFixed(1.2);
constexpr int32_t ShieldFlashScale = 1550;

// Up to an eighth of a unit either way.
Fixed Jitter()
{
    return (Rand() - (RandMax + 1) / 2) >> 1;
}

}  // namespace

SKCapitalShip::SKCapitalShip(SKScene& scene) : SKFighter(scene)
{
    CollisionShape = HitShape::Mesh;
    CollideWhileExploding = true;
    IsCapital = true;
    AIState = AI_NONE;
}

bool SKCapitalShip::Update(G3DScene& /*scene*/, G3DCamera* /*camera*/)
{
    ++StateTicks;
    if (Exploding)
        return UpdateDamage();

    Valid = true;
    Spin();
    if (System != 0) {
        if (IsJumping())
            return Jump() && UpdateDamage();

        if (AIState == AI_GOTO && GetTarget())
            Approach(*GetTarget());
        if (IsDeleted())
            return false;  // the script that heard of its arrival has deleted it

        UpdateTurrets();
        MoveDirect();
    }

    // The result is held back so that the camera still follows on the ship's last tick.
    const bool stays = UpdateDamage();
    CameraFollow();
    return stays;
}

// The guns take turns, so that each fires once in FireRate ticks.
void SKCapitalShip::UpdateTurrets()
{
    // With FireRate 30 and 3 guns the period is 10, and ticks 10, 20 and 30 fire guns 1, 2 and 0.
    // No guns, or more guns than ticks in FireRate, give 0 and no fire.
    const int32_t period = GunNum > 0 ? FireRate / GunNum : 0;
    if (period <= 0 || StateTicks % period != 0 || EnemyGroup.empty())
        return;

    // Only ticks on which a gun is due get here, so a period of 7 searches every 35 ticks.
    if (StateTicks % TurretSearchPeriod == 0)
        TurretTarget = Scene.PickGroupMember(*this, EnemyGroup, TurretRange);

    // The target may have gone or moved away since the last search, so both are checked before
    // each shot.
    const SKObject* target = TurretTarget.Get();
    if (!target || (target->Position - Position).LengthByAxes() > int64_t{Radius} + TurretRange)
        return;

    if (const std::optional<Vec3L> turret = TurretPosition(StateTicks / period % GunNum))
        FireTurret(*turret, *target);
}

std::optional<Vec3L> SKCapitalShip::TurretPosition(int32_t gun) const
{
    const G3DModel* hull = GetNearModel();
    if (!hull || hull->vertices.empty())
        return std::nullopt;

    // Replays the random sequence from GunSeed, so a gun gets the same vertex on each call with
    // the same hull and no positions need storing.
    uint32_t state = GunSeed;
    for (int32_t earlier = 0; earlier < gun; ++earlier)
        NextRandom(state);
    return ToWorld(hull->vertices[static_cast<size_t>(NextRandom(state)) % hull->vertices.size()]);
}

void SKCapitalShip::FireTurret(const Vec3L& turret, const SKObject& target)
{
    // Leads the target by 0.8 ticks per unit of distance: from 30 units away, 24 times its
    // velocity is added.
    const auto flightTicks = static_cast<Fixed>((target.Position - turret).Length() * 80 / 100);
    Vec3 direction = Vec3::FromVec3L(target.Position + target.Velocity.Scaled(flightTicks) - turret);
    // Added before the direction is normalized, so the spread is measured at the target and the
    // angle narrows with distance.
    direction.x += Jitter();
    direction.y += Jitter();
    direction.z += Jitter();

    Scene.PlaySoundAt(this, LaserSound, LaserVolume);
    Scene.Add(std::make_unique<LaserBolt>(*this, turret, direction.Normalize(), TurretBoltSpeed));
}

void SKCapitalShip::OnEvent(const ObjectMessage& message)
{
    // The turrets' handle is dropped here; the fighter's handler looks after the ship's own
    // target.
    if (message.Type == ObjectEvent::Removed) {
        if (TurretTarget == message.Other)
            TurretTarget = {};
        return SKFighter::OnEvent(message);
    }

    if (message.Type == ObjectEvent::LaserHit && Shield > message.Damage)
        ShowShieldFlash(message);
    TakeEvent(message);  // it neither dodges nor glows all over
}

// It stays in its state, and keeps its course for want of a destination.
void SKCapitalShip::RemoveTarget()
{
    Target = {};
}

void SKCapitalShip::ShowShieldFlash(const ObjectMessage& hit)
{
    if (const CSprite* pattern = GetShieldSprite()) {
        Scene.AddEffect(std::make_unique<ShieldFlash>(*pattern, EffectAnchor::On(*this, hit.Point), HitRadius,
                                                      ShieldFlashScale, Scene.GetCamera()));
    }
}

Impact SKCapitalShip::GetCollisionDamage()
{
    return {INT32_MAX, HitKind::Hull};
}

void SKCapitalShip::SetProperty(const DefKey& key, PropertyId id)
{
    switch (id) {
    case PropertyId::Rotation: Store(Rotation, VectorOf(key)); break;  // without Spinning, which would turn it twice
    case PropertyId::GunSeed: Store(GunSeed, IntegerOf(key)); break;
    default: SKFighter::SetProperty(key, id);
    }
}

/*
 * Each tick ages the scan timer and checks the target. Unless the mine is exploding or its System
 * is 0, it then looks for an enemy when a scan is due, turns towards a lead point and fires once
 * Steer has found it aligned. Explode ends all this and leaves the rest to ExplosionTick.
 */
#include "objects/mine.h"

#include "game/scene.h"
#include "objects/steering.h"

namespace {

constexpr int32_t ShieldGlowScale = 650;
constexpr Fixed SightTolerance = 6799;  // the sine of some 6 degrees
constexpr Fixed LeadAllowance = ToFixed(2.2);

constexpr int32_t BlastVolume = 128;

}  // namespace

SKMine::SKMine(SKScene& scene) : Combatant(scene, ShieldGlowScale)
{
    // The first Update counts this down to 0, so the first scan need not wait a whole period.
    RescanCountdown = 1;
}

bool SKMine::Update(G3DScene& /*scene*/, G3DCamera* /*camera*/)
{
    Valid = true;
    --RescanCountdown;
    CheckTarget();

    if (!Exploding && System != 0) {
        Rescan();
        Attack();
        if (Aligned)
            FireIfInRange();
    }
    return UpdateDamage();
}

void SKMine::Rescan()
{
    if (RescanCountdown > 0)
        return;

    RescanCountdown = RescanPeriod;
    // A scan that finds no one leaves the old target in place.
    if (const SKObject* enemy = PickEnemy())
        Target = enemy;
}

void SKMine::Attack()
{
    const SKObject* target = GetTarget();
    if (target && LeadTarget(*target, LeadAllowance))
        Aligned = Steer();
}

// True if it was already on target.
bool SKMine::Steer()
{
    const Vec3 aim = InOwnAxes(*this, SteerDir);
    RollToward(aim);
    PitchToward(aim);
    return IsInSights(aim, SightTolerance, LaserSightRange);
}

void SKMine::Explode()
{
    ExplosionChannel = Scene.PlaySoundAt(this, BlastSound, BlastVolume);
    Exploding = true;
    RenderObject = true;
    ExplosionTicks = 0;
    Shield = 0;
    Hull = MaxShield;
}

bool SKMine::ExplosionTick()
{
    Scene.SetChannelVolumeAt(*this, ExplosionChannel, BlastVolume);
    return WreckTick(++ExplosionTicks, {.DebrisUntil = 100, .Blast = 110, .End = 150}, ExplosionAnim.get());
}

/*
 * Applies hits and collisions to an object and credits the player for them. TakeEvent sends a
 * message to TakeLaserHit or TakeCollision, which filter out protected objects, let Absorb spread
 * the damage over shield, hull and systems, and then count hits and kills for the battle. An
 * object is only marked as beaten here; the damage step that recharges it also starts its
 * explosion.
 */
#include "objects/skobject.h"

#include "game/scene.h"
#include "objects/sprite_effect.h"

#include <algorithm>

namespace {

constexpr std::u16string_view HitSound = u"sounds/ingame/hit2.wav";
constexpr int32_t HitVolume = 128;

// A capital ship deals the largest damage there is, so plain sums would wrap.

bool NamesThePlayer(const SKObject* object)
{
    return object && object->IsThePlayer();
}

}  // namespace

void SKObject::TakeEvent(const ObjectMessage& message)
{
    if (!IsPlayer && !RenderObject)
        return;

    switch (message.Type) {
    case ObjectEvent::LaserHit: TakeLaserHit(message); break;
    case ObjectEvent::Collision: TakeCollision(message); break;
    case ObjectEvent::ViewChanged:
        for (SpriteEffect* effect : {BurstEffect.get(), BlinkEffect.get()}) {
            if (effect)
                effect->OnEffectEvent(Scene, EffectEvent::ViewChanged, nullptr);
        }
        break;
    default: break;
    }
}

void SKObject::OnAttacked(SKObject* attacker)
{
    if (!AttackedHandler.empty())
        Scene.FireAttacked(attacker, AttackedHandler);
}

Impact SKObject::GetCollisionDamage()
{
    if (Exploding)
        return {MaxHull >> 1};
    // -1 stands for half the present hull, so a ship with 300 left deals 150 and a battered one
    // less.
    return {CollisionDamage == -1 ? Hull >> 1 : CollisionDamage};
}

void SKObject::Repair()
{
    Shield = MaxShield;
    Hull = MaxHull;
    System = MaxSystem;
}

void SKObject::ChargeShield(int32_t points)
{
    // The sum is made in 64 bits and saturated before the cap, so a huge charge can't wrap to a
    // negative shield.
    Shield = std::min(Saturate(int64_t{Shield} + points), MaxShield);
}

void SKObject::Recharge()
{
    ChargeShield(ShieldCharge);
    if (FireCooldown > 0)
        --FireCooldown;
}

bool SKObject::Absorb(int32_t damage, HitKind kind)
{
    // With a shield of 30, damage of 50 leaves -20: the shield goes to 0 and a hull of 100 to 80.
    // Damage equal to the shield is still stopped in full.
    const int64_t left = int64_t{Shield} - damage;
    Shield = Saturate(std::max<int64_t>(left, 0));
    if (left >= 0)
        return true;

    int32_t& beneath = kind == HitKind::System ? System : Hull;
    beneath = Saturate(beneath + left);
    return false;
}

bool SKObject::CreditKillToPlayer()
{
    if (Hull > 0 || Shield > 0 || PlayerKillMe)
        return false;
    // Marks the object, so that only the first call after its destruction returns true.
    PlayerKillMe = true;
    return true;
}

void SKObject::TakeLaserHit(const ObjectMessage& hit)
{
    if (Invulnerable)
        return;

    LastAttackWeapon = AttackWeapon::Laser;
    if (hit.Kind != HitKind::SilentHull)
        Scene.PlaySoundAt(this, HitSound, HitVolume);
    SpawnFlash(HitAnim.get(), EffectAnchor::On(*this, hit.Point), HitRadius, FlashScale);

    const bool byPlayer = NamesThePlayer(hit.Other) && !IsThePlayer();
    // Comes after the sound and the flash, so a protected object still shows the hit but loses
    // nothing.
    if (byPlayer && !PlayerCanShootMe)
        return;
    if (byPlayer)
        Scene.GetBattle().CountLaserHit();

    if (!Absorb(hit.Damage, hit.Kind) && hit.Kind == HitKind::System && System < 0) {
        // Script handlers may delete the object here, but it stays in memory until the tick is
        // over, so the lines below can still use it.
        Scene.FireDisabledEvents(*this);
        Speed = 0;
        System = 0;
    }

    // CreditKillToPlayer stands last because it changes PlayerKillMe, which must not happen when
    // no credit is due.
    if (byPlayer && !NoKillCredit && CreditKillToPlayer())
        Scene.GetBattle().CountLaserKill();
}

void SKObject::TakeCollision(const ObjectMessage& collision)
{
    if (Invulnerable)
        return;

    const SKObject& other = *collision.Other;
    LastAttackWeapon = AttackWeapon::Collision;
    // Ramming by the player destroys anything but a capital ship, whatever damage the message
    // carries.
    if (other.IsPlayer && !IsCapital)
        Shield = Hull = System = -1;
    if (other.IsPickup)
        return;

    // A missile is judged by its owner, since the colliding object is the missile itself.
    const bool byPlayer = NamesThePlayer(other.Owner.Get()) && !IsThePlayer();
    if (byPlayer && !PlayerCanShootMe)
        return;
    if (byPlayer && !other.IsPlayer)
        Scene.GetBattle().CountMissileHit();

    if (!Absorb(collision.Damage, collision.Kind) && collision.Kind == HitKind::System && System <= 0) {
        System = 0;
        Speed = 0;
        Scene.FireDisabledEvents(*this);
    }

    // Only a rocket's kill counts, and only against a capital ship or an object with
    // DifficultyScaled set.
    if (byPlayer && other.IsRocket && (DifficultyScaled || IsCapital) && CreditKillToPlayer())
        Scene.GetBattle().CountMissileKill();
}

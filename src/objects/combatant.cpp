/*
 * Holds what armed ships share: a target, the steering toward it, the test for firing and the glow
 * of a shield that is hit. LeadTarget stores the direction and distance that IsInSights and
 * FireIfInRange rely on, so it has to run before them. RollToward and PitchToward turn an aim into
 * rates of turn, rolling first and pitching once the aim lines up. OnEvent only marks a shield
 * hit, and the next Draw starts the glow.
 */
#include "objects/combatant.h"

#include "engine/base/strings.h"
#include "engine/graphics/sprite.h"
#include "game/scene.h"
#include "objects/property_values.h"
#include "objects/sprite_effect.h"
#include "objects/sprite_triple.h"
#include "objects/steering.h"

#include <cstdlib>

namespace {

constexpr Fixed SearchRange = ToFixed(100);
constexpr Fixed FiringRange = ToFixed(33);

constexpr int32_t FullPulse = 48;
constexpr int32_t PulseFade = 4;

}  // namespace

Combatant::Combatant(SKScene& scene, int32_t shieldScale) : SKObject(scene), ShieldScale(shieldScale)
{
    CollisionShape = HitShape::Sphere;
    AvoidsCollisions = true;
}

Combatant::~Combatant() = default;

void Combatant::Draw(G3DScene& scene, G3DCamera& camera)
{
    SKObject::Draw(scene, camera);
    if (ShieldHitEffect)
        DrawShieldPulse(camera);
}

void Combatant::DrawShieldPulse(G3DCamera& camera)
{
    // The pulse counts draws, not updates. A hit sets it to 48 and each later draw takes off 4, so
    // the glow shows for 12 draws unless another hit restarts it; at 24 it has half its full
    // weight.
    if (ShieldPulseStart)
        ShieldPulse = FullPulse;
    else if (ShieldPulse > 0)
        ShieldPulse -= PulseFade;
    ShieldPulseStart = false;

    if (ShieldPulse > 0) {
        ShieldHitEffect->GetSprite()->SetAlpha(ShieldPulse * OpaqueWeight / FullPulse);
        ShieldHitEffect->Draw(Scene, camera);
    }
}

const CSprite* Combatant::GetShieldSprite() const
{
    return ShieldHitEffect ? ShieldHitEffect->GetSprite().get() : nullptr;
}

void Combatant::OnEvent(const ObjectMessage& message)
{
    // Tested before the base class handles the hit, so it compares the damage with the shield as
    // it stood.
    if (message.Type == ObjectEvent::LaserHit && Shield >= message.Damage)
        ShieldPulseStart = true;
    if (message.Type == ObjectEvent::Removed && Target == message.Other)
        RemoveTarget();
    SKObject::OnEvent(message);
}

void Combatant::SetProperty(const DefKey& key, PropertyId id)
{
    switch (id) {
    case PropertyId::TargetObj:
        if (const auto handle = IntegerOf(key))
            Target = Scene.Handles.Find(static_cast<uint32_t>(*handle));
        break;
    case PropertyId::LaserSound:
        if (const auto name = TextOf(key))
            LaserSound = StrToWStr(*name);
        break;
    case PropertyId::ShieldHit:
        if (auto sprite = LoadSprite(key)) {
            ShieldHitEffect = std::make_unique<SpriteEffect>(std::move(sprite), EffectAnchor::On(*this),
                                                             ExplosionRadius, ShieldScale, Scene.GetCamera());
        }
        break;
    case PropertyId::ExplosionRadius:
        // An effect made earlier took the radius of that time, so its size is set here before the
        // base class gets the property too.
        if (ShieldHitEffect)
            Store(ShieldHitEffect->Size, FixedOf(key));
        [[fallthrough]];
    default: SKObject::SetProperty(key, id);
    }
}

void Combatant::RemoveTarget()
{
    Target = {};
    Aligned = false;
}

void Combatant::CheckTarget()
{
    // A handle that is set but finds no object means the target is gone. An empty handle is left
    // alone, so RemoveTarget isn't called without cause.
    if (Target != ObjectHandle{} && !GetTarget())
        RemoveTarget();
}

SKObject* Combatant::PickEnemy() const
{
    return Scene.PickGroupMember(*this, EnemyGroup, SearchRange);
}

bool Combatant::LeadTarget(const SKObject& target, Fixed allowance)
{
    // Without a solution SteerDir and TargetDistance keep their former values, so callers should
    // heed the result.
    const std::optional<Lead> lead = LeadOn(*this, target, allowance);
    if (lead) {
        SteerDir = lead->Direction;
        TargetDistance = lead->Distance;
    }
    return lead.has_value();
}

bool Combatant::IsInSights(const Vec3& aim, Fixed tolerance, Fixed range) const
{
    return std::abs(aim.x) < tolerance && std::abs(aim.y) < tolerance && aim.z > 0 && TargetDistance < range;
}

void Combatant::RollToward(const Vec3& aim)
{
    Yaw(FullTurnRate(aim.x, MaxDz));
}

// Waits for the roll to bring the aim above or below the nose, unless it lies behind.
void Combatant::PitchToward(const Vec3& aim)
{
    constexpr Fixed Behind = ToFixed(-0.25);
    constexpr Fixed FarBehind = ToFixed(-0.375);

    // An aim with x = 0.1 and y = 0.3 is pitched to at once, while y = 0.15 waits for more roll.
    // With z at -0.3 it pitches regardless, at the eased rate, and with z at -0.5 at the full one.
    if (std::abs(aim.y) > 2 * std::abs(aim.x) || aim.z < Behind)
        Pitch(aim.z > FarBehind ? EasedTurnRate(aim.y, MaxDx, MaxDxSine) : FullTurnRate(aim.y, MaxDx));
}

void Combatant::FireIfInRange()
{
    if (TargetDistance < FiringRange)
        FireVolley(LaserSound, nullptr);
}

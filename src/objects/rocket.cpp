/*
 * Runs a missile from launch to explosion. Each update counts down the lifetime, steers if there
 * is a target to home on, moves without inertia and then takes the damage step. Burning out and
 * being hit both go through Detonate, which only empties the hull and leaves the explosion itself
 * to that damage step. The glow that a script may give it is an effect owned by the scene.
 */
#include "objects/rocket.h"

#include "game/scene.h"
#include "objects/property_values.h"
#include "objects/sprite_effect.h"
#include "objects/sprite_triple.h"
#include "objects/steering.h"

namespace {

constexpr int32_t BlastVolume = 320;
constexpr Fixed ExhaustSize = ToFixed(4);
constexpr int32_t ExhaustScale = 512;

}  // namespace

SKRocket::SKRocket(SKScene& scene) : SKObject(scene)
{
    ExplosionVolume = BlastVolume;
    CollisionShape = HitShape::Sphere;
    LaserCollide = false;
    IsObstacle = false;
    IsRocket = true;
}

bool SKRocket::Update(G3DScene& /*scene*/, G3DCamera* /*camera*/)
{
    // With the default of 130 the missile burns out in its 130th update. The count then goes below
    // 0, so later updates don't detonate it again.
    if (--Lifetime == 0)
        Detonate();
    else if (Homing && Target.Get())
        Steer(*Target.Get());

    MoveDirect();
    return UpdateDamage();
}

// It has no wings, and turns sideways as readily as up or down.
void SKRocket::Steer(const SKObject& target)
{
    const std::optional<Lead> lead = LeadOn(*this, target, FixedOne);
    // Without a meeting point the missile keeps its present heading for this tick.
    if (!lead)
        return;

    const Vec3 aim = InOwnAxes(*this, lead->Direction);
    Turn(Mat3::RotationY(EasedTurnRate(aim.x, MaxDz, MaxDzSine)));
    Pitch(EasedTurnRate(aim.y, MaxDx, MaxDxSine));
}

// The next damage step starts the explosion.
void SKRocket::Detonate()
{
    Hull = 0;
    // The wreck must not strike anything more while it explodes.
    IsCollide = false;
}

void SKRocket::OnEvent(const ObjectMessage& message)
{
    switch (message.Type) {
    // Handled here and not in the base class, which ignores events for an object whose
    // RenderObject is off, as it is once the glow is set. Any hit is fatal, whatever its damage.
    case ObjectEvent::LaserHit:
    case ObjectEvent::Collision:
        Shield = -1;
        Detonate();
        break;
    case ObjectEvent::Removed:
        if (Target == message.Other)
            Target = {};
        break;
    default: SKObject::OnEvent(message);
    }
}

Impact SKRocket::GetCollisionDamage()
{
    // Asking for the damage has a side effect: the missile has struck and stops homing.
    Target = {};
    return {Damage, LaserHitKind()};
}

void SKRocket::SetProperty(const DefKey& key, PropertyId id)
{
    switch (id) {
    case PropertyId::Model:
        SKObject::SetProperty(key, id);
        // Has to follow the base call, so that the radius is one unit whatever the model brought
        // with it.
        Radius = FixedOne;
        break;
    case PropertyId::ExplosionPower: Store(Damage, IntegerOf(key)); break;
    case PropertyId::TTL: Store(Lifetime, IntegerOf(key)); break;
    case PropertyId::RocketSpr: SetExhaust(key); break;
    default: SKObject::SetProperty(key, id);
    }
}

// The glow takes the place of the model.
void SKRocket::SetExhaust(const DefKey& key)
{
    std::unique_ptr<SpriteTriple> sprites = SpriteTriple::Load(key);
    // Leaves before anything changes, so that after a failed load the model or the earlier glow
    // remains visible.
    if (!sprites || Exploding)
        return;

    if (ExhaustEffect)
        Scene.RemoveEffect(*ExhaustEffect);
    RenderObject = false;

    auto exhaust = std::make_unique<SpriteEffect>(std::move(sprites), EffectAnchor::On(*this), ExhaustSize,
                                                  ExhaustScale, Scene.GetCamera());
    exhaust->Alpha = OpaqueWeight;
    ExhaustEffect = &Scene.AddEffect(std::move(exhaust));
}

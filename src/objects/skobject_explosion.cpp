#include "objects/skobject.h"

#include "engine/base/random.h"
#include "engine/graphics/sprite.h"
#include "game/scene.h"
#include "objects/sprite_effect.h"

namespace {

constexpr std::u16string_view ShortExplosionSound = u"sounds/ingame/fighter_exp.wav";
constexpr std::u16string_view LongExplosionSound = u"sounds/ingame/capitalship_exp.wav";

// The ticks of a long explosion.
struct ExplosionTiming {
    int32_t debrisUntil;
    int32_t blast;
    int32_t end;
};

constexpr ExplosionTiming CommonTiming{80, 100, 130};
constexpr ExplosionTiming GrandTiming{140, 180, 220};

constexpr int32_t TicksPerDebris = 3;
constexpr int32_t DebrisScalePerTick = 24;

}  // namespace

bool SKObject::UpdateDamage()
{
    if (Exploding)
        return !ExplosionTick();

    if (Hull > 0) {
        Recharge();
    } else {
        StartExplosion();
        Scene.BroadcastRemoval(*this, Departure::Destroyed);
    }
    return true;
}

void SKObject::StartExplosion()
{
    ExplosionChannel =
        Scene.PlaySoundAt(this, IsLongExplosion ? LongExplosionSound : ShortExplosionSound, ExplosionVolume);
    Exploding = true;
    if (IsLongExplosion) {
        RenderObject = true;
        IsCollide = CollideWhileExploding;
        ExplosionStep = 0;
        Shield = 0;
        Hull = MaxShield;
    } else {
        RenderObject = false;
        IsCollide = false;
        ExplosionEffect = SpawnBlast();
    }
}

bool SKObject::ExplosionTick()
{
    Scene.SetChannelVolumeAt(*this, ExplosionChannel, ExplosionVolume);
    if (IsLongExplosion)
        return LongExplosionTick();

    const std::shared_ptr<const CSprite> fireball = ExplosionEffect.lock();
    return !fireball || !fireball->IsAnimating();
}

bool SKObject::LongExplosionTick()
{
    if (System != 0)
        Move();
    Tumble();

    const ExplosionTiming& timing = IsCapital || IsPlayer ? GrandTiming : CommonTiming;
    const int32_t step = ++ExplosionStep;
    if (step < timing.debrisUntil && step % TicksPerDebris == 0)
        SpawnDebris(HitAnim.get(), step);
    if (step == timing.blast) {
        RenderObject = false;
        SpawnBlast();
    }
    return step == timing.end && !IsPlayer;
}

std::weak_ptr<const CSprite> SKObject::SpawnBlast()
{
    return SpawnFlash(ExplosionAnim.get(), EffectAnchor::At(Position), ExplosionRadius, FlashScale);
}

void SKObject::SpawnDebris(const CSprite* pattern, int32_t step)
{
    const G3DModel* model = GetNearModel();
    if (!model || model->vertices.empty())
        return;

    const Vec3& vertex = model->vertices[Rand() % model->vertices.size()];
    SpawnFlash(pattern, EffectAnchor::On(*this, vertex), HitRadius, step * DebrisScalePerTick);
}

std::weak_ptr<const CSprite> SKObject::SpawnFlash(const CSprite* pattern, const EffectAnchor& anchor, Fixed size,
                                                  int32_t scale)
{
    if (!pattern)
        return {};

    auto effect = std::make_unique<TimedSpriteEffect>(*pattern, anchor, size, scale, Scene.GetCamera(),
                                                      RandomAnimationName(*pattern));
    std::weak_ptr<const CSprite> sprite = effect->GetSprite();
    Scene.AddEffect(std::move(effect));
    return sprite;
}

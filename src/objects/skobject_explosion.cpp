/*
 * Takes an object from the loss of its hull to the end of its explosion. UpdateDamage recharges a
 * living object, starts the explosion once when Hull is no longer positive, and then hands each
 * tick to ExplosionTick, returning false when that is over. A short explosion hides the mesh at
 * once and lasts as long as its sprite; a long one keeps a tumbling wreck that sheds flashes until
 * a final blast.
 */
#include "objects/skobject.h"

#include "engine/base/random.h"
#include "engine/graphics/sprite.h"
#include "game/scene.h"
#include "objects/sprite_effect.h"

namespace {

constexpr std::u16string_view LongExplosionSound = u"sounds/ingame/capitalship_exp.wav";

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
        Scene.BroadcastEvent(*this, Departure::Destroyed);
    }
    return true;
}

void SKObject::StartExplosion()
{
    ExplosionChannel = Scene.PlaySoundAt(this, IsLongExplosion ? LongExplosionSound : BlastSound, ExplosionVolume);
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

    // The effect was handed over to the scene, so this weak pointer may have expired. That, a
    // finished animation and a missing ExplosionAnim each end the explosion.
    const std::shared_ptr<const CSprite> fireball = ExplosionEffect.lock();
    return !fireball || !fireball->IsAnimating();
}

// The player's wreck stays until the battle screen ends the mission or revives it.
bool SKObject::LongExplosionTick()
{
    constexpr WreckTiming Common{.DebrisUntil = 80, .Blast = 100, .End = 130};
    constexpr WreckTiming Grand{.DebrisUntil = 140, .Blast = 180, .End = 220};

    // WreckTick comes first in the condition so that the player's wreck keeps moving too, though
    // its result is then dropped.
    return WreckTick(++ExplosionStep, IsCapital || IsPlayer ? Grand : Common, HitAnim.get()) && !IsPlayer;
}

bool SKObject::WreckTick(int32_t step, const WreckTiming& timing, const CSprite* debris)
{
    if (System != 0)
        Move();
    Yaw(1);
    Pitch(1);

    // With DebrisUntil at 80 the flashes come at steps 3, 6 and so on up to 78, which makes 26.
    if (step < timing.DebrisUntil && step % TicksPerDebris == 0)
        SpawnDebris(debris, step);
    if (step == timing.Blast) {
        RenderObject = false;
        SpawnBlast();
    }
    return step == timing.End;
}

std::weak_ptr<const CSprite> SKObject::SpawnBlast()
{
    return SpawnFlash(ExplosionAnim.get(), EffectAnchor::At(Position), ExplosionRadius, FlashScale);
}

// A flash on a random vertex of the hull, which starts the larger the later in the explosion it is.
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
    // Taken before the move below, which leaves effect null.
    std::weak_ptr<const CSprite> sprite = effect->GetSprite();
    Scene.AddEffect(std::move(effect));
    return sprite;
}

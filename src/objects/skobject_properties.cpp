/*
 * Applies one property from a definition key to an object, and answers reads of some of them.
 * SetProperty works out the handicap from the difficulty and offers the id to one setter per part
 * of the object; a setter leaves alone the ids it does not list. Many values are scaled, clamped
 * or converted on the way in, so a field may not hold the number that was written. The order of
 * properties matters: a maximum also sets the current value, and a model resets the position.
 */
#include "objects/skobject.h"

#include "engine/graphics/color_conversion.h"
#include "game/scene.h"
#include "objects/intersection.h"
#include "objects/property_values.h"
#include "objects/sprite_effect.h"
#include "objects/sprite_triple.h"

#include <algorithm>

namespace {

using enum PropertyId;

// The place of an id in a run such as BlinkPos1 to BlinkPos4.
size_t PlaceAfter(PropertyId first, PropertyId id)
{
    return static_cast<size_t>(id) - static_cast<size_t>(first);
}

std::optional<std::string_view> TextUpTo(size_t length, const DefKey& key)
{
    return Apply(TextOf(key), [length](std::string_view text) { return text.substr(0, length); });
}

std::optional<int32_t> IntegerPlus(int32_t bonus, const DefKey& key)
{
    return Apply(IntegerOf(key), [bonus](int32_t value) { return value + bonus; });
}

Pixel CorrectedColor(int32_t value)
{
    const auto pixel = static_cast<Pixel>(value);
    // The 5, 6 and 5 bit channels are shifted up to the 8 bits that the conversion takes, so full
    // red of 31 becomes 248 and full green of 63 becomes 252.
    return ConvertColor(COLORCORRECT | IMAGE_RGB565, static_cast<uint8_t>(RedOf(pixel) << 3),
                        static_cast<uint8_t>(GreenOf(pixel) << 2), static_cast<uint8_t>(BlueOf(pixel) << 3));
}

// How the difficulty bends an object's values: against the player in enemies, for the player in the player's ship.
struct Handicap {
    // Zero leaves values as written; each level adds to hull and shield, turn rates and laser
    // power.
    int32_t enemyLevel;
    // Divides LockTime, so it must not be zero.
    int32_t lockDivisor;
    bool quickCharge;
};

void SetIdentityProperty(ObjectIdentity& object, const DefKey& key, PropertyId id, const Handicap& handicap)
{
    switch (id) {
    case Name: return Store(object.Name, TextUpTo(ObjectIdentity::MaxNameLength, key));
    case Group: return Store(object.Group, TextUpTo(ObjectIdentity::MaxGroupLength, key));
    case EnemyGroup: return Store(object.EnemyGroup, TextUpTo(ObjectIdentity::MaxGroupLength, key));
    case Cargo: return Store(object.Cargo, TextUpTo(ObjectIdentity::MaxCargoLength, key));
    case TargetType: return Store(object.TargetType, IntegerOf(key));
    case RadarColor: return Store(object.RadarColor, Apply(IntegerOf(key), CorrectedColor));
    case HUDIcon: return Store(object.HUDIcon, IntegerOf(key));
    case ScanRadius: return Store(object.ScanRadius, FixedOf(key));
    case LockTime:
        return Store(object.LockTime,
                     Apply(IntegerOf(key), [&](int32_t ticks) { return ticks / handicap.lockDivisor; }));
    case UnlockTime: return Store(object.UnlockTime, IntegerOf(key));
    default: return;
    }
}

void SetHealthProperty(ObjectHealth& object, const DefKey& key, PropertyId id, const Handicap& handicap)
{
    const std::optional<int32_t> value = IntegerOf(key);
    if (!value)
        return;

    // Ten percent more for each level, counted on whole hundreds because the division comes first:
    // at level 2, 250 becomes 250 + 2 * 2 * 10 = 290, while 99 stays 99.
    const int32_t toughened = *value + *value / 100 * handicap.enemyLevel * 10;
    switch (id) {
    // A maximum also fills the current value, so an object that is to start damaged needs its
    // Shield or Hull given after the maximum.
    case MaxShield: object.MaxShield = object.Shield = toughened; break;
    case Shield: object.Shield = toughened; break;
    case MaxHull: object.MaxHull = object.Hull = toughened; break;
    case Hull: object.Hull = toughened; break;
    // System values are not toughened by the difficulty.
    case MaxSystem: object.MaxSystem = object.System = *value; break;
    case System: object.System = *value; break;
    // Half as much again, rounded down: 5 becomes 7.
    case ShieldCharge: object.ShieldCharge = handicap.quickCharge ? *value + *value / 2 : *value; break;
    case Invulnerable: object.Invulnerable = *value; break;
    case PlayerCanShootMe: object.PlayerCanShootMe = *value != 0; break;
    default: break;
    }
}

void SetTurnRate(int32_t& rate, Fixed& sine, std::optional<int32_t> value)
{
    Store(rate, value);
    // The sine is kept beside the rate and has to be renewed with it, or the two would disagree.
    sine = Sine(rate) >> MatrixToFixedShift;
}

void SetMotionProperty(ObjectMotion& object, const DefKey& key, PropertyId id, const Handicap& handicap)
{
    switch (id) {
    // Falling through gives the object its top speed at once, so a different starting Speed has to
    // come after MaxSpeed.
    case MaxSpeed: Store(object.MaxSpeed, FixedOf(key)); [[fallthrough]];
    case Speed: return Store(object.Speed, FixedOf(key));
    case Accel: return Store(object.Accel, FixedOf(key));
    case MaxDx: return SetTurnRate(object.MaxDx, object.MaxDxSine, IntegerPlus(handicap.enemyLevel, key));
    case MaxDz: return SetTurnRate(object.MaxDz, object.MaxDzSine, IntegerPlus(handicap.enemyLevel, key));
    case Rotation:
        Store(object.Rotation, VectorOf(key));
        // A later zero vector does not clear Spinning; Move then goes on calling Spin with angles
        // of zero.
        object.Spinning |= object.Rotation != Vec3{};
        return;
    default: return;
    }
}

void SetGunProperty(ObjectGuns& object, const DefKey& key, PropertyId id, const Handicap& handicap)
{
    switch (id) {
    case CanUseWeapons: return Store(object.CanUseWeapons, IntegerOf(key));
    case GunNum: return Store(object.GunNum, IntegerOf(key));
    case FireMode: return Store(object.FireMode, IntegerOf(key));
    case FireRate: return Store(object.FireRate, IntegerOf(key));
    // Each level adds 50, so 200 becomes 300 at level 2.
    case LaserPower: return Store(object.LaserPower, IntegerPlus(50 * handicap.enemyLevel, key));
    case LaserColor:
        return Store(object.LaserColor, Apply(IntegerOf(key), [](int32_t rgb) { return rgb * LaserColorScale; }));
    case LTTL: return Store(object.LTTL, IntegerOf(key));
    case IsLaserHit: return Store(object.IsLaserHit, FlagOf(key));
    default: return;
    }
}

void SetBodyProperty(ObjectBody& object, const DefKey& key, PropertyId id)
{
    switch (id) {
    case MaxFaceSize: return Store(object.MaxFaceSize, FixedOf(key));
    case CollisionDamage: return Store(object.CollisionDamage, IntegerOf(key));
    case IsCollide: return Store(object.IsCollide, FlagOf(key));
    case IsActive: return Store(object.IsActive, IntegerOf(key));
    case NotCollide: return Store(object.NotCollide, IntegerOf(key));
    // The property is stated the other way round from the field, so 0 turns laser collision on.
    case NoLaserCollide: return Store(object.LaserCollide, Apply(IntegerOf(key), [](int32_t no) { return no == 0; }));
    default: return;
    }
}

void SetExplosionProperty(ObjectExplosion& object, const DefKey& key, PropertyId id)
{
    // The two radii are stored doubled, 300 as 600, and go to SpawnFlash as its size.
    const auto diameter = [&key] { return Apply(FixedOf(key), [](Fixed radius) { return 2 * radius; }); };
    switch (id) {
    case IsLongExplosion: return Store(object.IsLongExplosion, IntegerOf(key));
    case ExplosionRadius: return Store(object.ExplosionRadius, diameter());
    case HitRadius: return Store(object.HitRadius, diameter());
    case ExplosionVolume: return Store(object.ExplosionVolume, IntegerOf(key));
    default: return;
    }
}

void SetLightProperty(ObjectLights& object, const DefKey& key, PropertyId id)
{
    const auto count = [&key] {
        // The drawing and timer loops index the light arrays up to this count, so it is held
        // between 0 and MaxLights.
        return Apply(IntegerOf(key), [](int32_t lights) { return std::clamp(lights, 0, ObjectLights::MaxLights); });
    };
    switch (id) {
    case BurstNum: return Store(object.BurstNum, count());
    case BurstRadius: return Store(object.BurstRadius, FixedOf(key));
    case BurstPos1:
    case BurstPos2:
    case BurstPos3: return Store(object.BurstPos[PlaceAfter(BurstPos1, id)], VectorOf(key));
    case BurstPos4: return Store(object.BurstPos.back(), VectorOf(key));
    case BlinkNum: return Store(object.BlinkNum, count());
    case BlinkRadius: return Store(object.BlinkRadius, FixedOf(key));
    case BlinkDelta: return Store(object.BlinkDelta, IntegerOf(key));
    default: break;
    }

    // A delay only postpones the first flash; a pause comes before every one.
    if (id >= BlinkPos1 && id <= BlinkPos4) {
        Store(object.BlinkPos[PlaceAfter(BlinkPos1, id)], VectorOf(key));
    } else if (id >= BlinkDelay1 && id <= BlinkDelay4) {
        // Delay and pause both add to the timer, so they may come in either order: a delay of 10
        // with a pause of 40 adds 50 to it. Giving one of them twice counts twice.
        object.BlinkTimer[PlaceAfter(BlinkDelay1, id)] += IntegerOf(key).value_or(0);
    } else if (id >= BlinkPause1 && id <= BlinkPause4) {
        Store(object.BlinkPause[PlaceAfter(BlinkPause1, id)], IntegerOf(key));
        object.BlinkTimer[PlaceAfter(BlinkPause1, id)] += IntegerOf(key).value_or(0);
    }
}

void SetNoteProperty(ObjectNotes& object, const DefKey& key, PropertyId id)
{
    switch (id) {
    case DescName: return Store(object.DescName, TextOf(key));
    case Description1:
    case Description2:
    case Description3:
    case Description4: return Store(object.Description[PlaceAfter(Description1, id)], TextOf(key));
    case GoodGuy: return Store(object.GoodGuy, FlagOf(key));
    case HasSecondaryWeaponBay: return Store(object.HasSecondaryWeaponBay, FlagOf(key));
    case MissileCapacity: return Store(object.MissileCapacity, IntegerOf(key));
    case ExplosionTime: return Store(object.ExplosionTime, IntegerOf(key));
    case EvasionCloseDistance: return Store(object.EvasionCloseDistance, FixedOf(key));
    case EvasionFarDistance: return Store(object.EvasionFarDistance, FixedOf(key));
    default: return;
    }
}

// The x, y and z axes in a row.
std::optional<Mat3> OrientationOf(const DefKey& key)
{
    // Nine numbers, three to an axis, start at places 0, 3 and 6.
    const auto x = VectorOf(key, 0);
    const auto y = VectorOf(key, 3);
    const auto z = VectorOf(key, 6);
    if (!x || !y || !z)
        return std::nullopt;

    Mat3 axes;
    axes.SetRows(*x, *y, *z);
    // The axes were set as rows, but Orientation keeps them as columns, which is how Forward reads
    // the z axis.
    return axes.Transpose();
}

// The values of the property Model.
struct ModelChoice {
    static constexpr int32_t Levels = 3;

    // These views do not own their text, so a choice is to be used while that text still exists.
    std::array<std::string_view, Levels> names;  // near, mid, far
    std::array<Fixed, Levels> limits;            // the depth up to which each is drawn
    bool smallCraft;
    int32_t collisionLevel;
};

std::optional<ModelChoice> ModelChoiceOf(const DefKey& key)
{
    // The key lists three pairs of name and limit at places 0 to 5, then the draw mode at 6 and
    // the collision level at 7.
    const auto drawMode = IntegerOf(key, 2 * ModelChoice::Levels);
    const auto collisionLevel = IntegerOf(key, 2 * ModelChoice::Levels + 1);
    if (!drawMode || !collisionLevel)
        return std::nullopt;

    ModelChoice choice{{}, {}, *drawMode == G3DMeshObject::SmallCraftMode, *collisionLevel};
    for (int32_t level = 0; level < ModelChoice::Levels; ++level) {
        const auto name = TextOf(key, 2 * level);
        const auto limit = FixedOf(key, 2 * level + 1);
        // One missing pair rejects the whole property, so an object does not end up with part of a
        // model set.
        if (!name || !limit)
            return std::nullopt;
        choice.names[level] = *name;
        choice.limits[level] = *limit;
    }
    return choice;
}

// Each step of the detail setting moves every level on to the next coarser model.
void SetupModels(G3DMeshObject& object, const ModelChoice& choice, int32_t coarseness)
{
    if (coarseness < 0 || coarseness >= ModelChoice::Levels)
        return;

    // Setting up a model puts the object back at the origin, so a Position has to be given after
    // the Model to last.
    object.Position = {};
    // Settings 0, 1 and 2 pick the names 0 1 2, then 1 2 2, then 2 2 2 for near, mid and far. The
    // distances stay the same.
    object.NearModel = GetModel(choice.names[coarseness]);
    object.MidModel = GetModel(choice.names[coarseness == 0 ? 1 : 2]);
    object.FarModel = GetModel(choice.names[2]);
    object.MidDistance = choice.limits[0];
    object.FarDistance = choice.limits[1];
    object.PointDistance = choice.limits[2];
    object.DrawMode = choice.smallCraft ? G3DMeshObject::SmallCraftMode : 0;
}

template <typename T>
void Replace(std::unique_ptr<T>& field, std::unique_ptr<T> loaded)
{
    // A sprite that fails to load leaves the earlier one in place.
    if (loaded)
        field = std::move(loaded);
}

}  // namespace

// Every part picks out the ids that are its own.
void SKObject::SetProperty(const DefKey& key, PropertyId id)
{
    const int32_t level = DifficultyLevel();
    // For the player, levels 0, 1 and 2 give lock divisors of 3, 2 and 1, so a LockTime of 90
    // becomes 30, 45 or 90 ticks. A level of 3 would divide by zero.
    const Handicap handicap{DifficultyScaled ? level : 0, IsPlayer ? 3 - level : 1, IsPlayer && level == 0};

    SetIdentityProperty(*this, key, id, handicap);
    SetHealthProperty(*this, key, id, handicap);
    SetMotionProperty(*this, key, id, handicap);
    SetGunProperty(*this, key, id, handicap);
    SetBodyProperty(*this, key, id);
    SetExplosionProperty(*this, key, id);
    SetLightProperty(*this, key, id);
    SetNoteProperty(*this, key, id);
    SetLookProperty(key, id);
}

void SKObject::SetLookProperty(const DefKey& key, PropertyId id)
{
    switch (id) {
    case PropertyId::Model: return SetModel(key);
    case PropertyId::Position: return Store(Position, PointOf(key));
    case PropertyId::Matrix: return Store(Orientation, OrientationOf(key));
    case PropertyId::Valid: return Store(Valid, FlagOf(key));
    case PropertyId::RenderObject: return Store(RenderObject, IntegerOf(key));
    case PropertyId::ExplosionAnim: return Replace(ExplosionAnim, LoadSprite(key));
    case PropertyId::HitAnim: return Replace(HitAnim, LoadSprite(key));
    // DrawLights turns these sprites into an effect when it next draws the engines, which also
    // replaces an effect already in use.
    case PropertyId::BurstAnim: return Replace(BurstSprites, SpriteTriple::Load(key));
    case PropertyId::BlinkAnim: return Replace(BlinkSprites, SpriteTriple::Load(key));
    default: return;
    }
}

void SKObject::SetModel(const DefKey& key)
{
    const std::optional<ModelChoice> choice = ModelChoiceOf(key);
    if (!choice)
        return;

    CollisionModel = choice->collisionLevel;
    SetupModels(*this, *choice, Scene.Settings.ModLod);
    if (G3DModel* mesh = ModelTable[CollisionModelIndex()])
        PrepareCollisionMesh(*mesh);
    // The near model was chosen by the detail setting above, so the radius follows that setting
    // too.
    if (const G3DModel* model = GetNearModel())
        Radius = model->radius;
    // Only a volume still at 0 is derived, so one given before the model is kept and one given
    // after it replaces this. A radius of 25600 makes 100.
    if (ExplosionVolume == 0)
        ExplosionVolume = Radius / 256;
}

// Reads give the fields as they stand, with the difficulty already applied, so a number may differ
// from the one that was set. An id not listed here leaves the key without a value, which
// GetScriptValue reports as -1.
void SKObject::GetProperty(DefKey& key, PropertyId id, int32_t /*component*/) const
{
    switch (id) {
    case PropertyId::Name: return AnswerText(key, Name);
    case PropertyId::Group: return AnswerText(key, Group);
    case PropertyId::EnemyGroup: return AnswerText(key, EnemyGroup);
    case PropertyId::Speed: return AnswerFixed(key, Speed);
    case PropertyId::MaxSpeed: return AnswerFixed(key, MaxSpeed);
    case PropertyId::MaxDx: return AnswerInteger(key, MaxDx);
    case PropertyId::MaxDz: return AnswerInteger(key, MaxDz);
    case PropertyId::Shield: return AnswerInteger(key, Shield);
    case PropertyId::Hull: return AnswerInteger(key, Hull);
    case PropertyId::System: return AnswerInteger(key, System);
    case PropertyId::MaxShield: return AnswerInteger(key, MaxShield);
    case PropertyId::MaxHull: return AnswerInteger(key, MaxHull);
    case PropertyId::MaxSystem: return AnswerInteger(key, MaxSystem);
    case PropertyId::ShieldCharge: return AnswerInteger(key, ShieldCharge);
    case PropertyId::Invulnerable: return AnswerInteger(key, Invulnerable);
    case PropertyId::LaserPower: return AnswerInteger(key, LaserPower);
    case PropertyId::LastAttackWeapon: return AnswerInteger(key, static_cast<int32_t>(LastAttackWeapon));
    case PropertyId::PlayerKillMe: return AnswerInteger(key, PlayerKillMe);
    default: return;
    }
}

#include "objects/skobject.h"

#include "game/scene.h"
#include "objects/laser_bolt.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr int32_t GunCount = 4;
constexpr Fixed BoltOverspeed = ToFixed(1.2);  // on top of the ship's own speed

// How far the guns sit from the centre, as what the ship's x and y axes are divided by.
constexpr Fixed GunSpreadX = ToFixed(4);
constexpr Fixed GunSpreadY = ToFixed(8);

constexpr Fixed CrosshairCosine = ToFixed(0.96);
constexpr Fixed AimAssistCosine[] = {63000, 64000, 64500};  // by difficulty

// The fire modes that a ship's guns cannot serve fire nothing.
int32_t GunsPerVolley(int32_t guns, int32_t mode)
{
    const bool paired = guns == 2 || guns == 4;
    if (mode == 1)
        return paired || guns == 1 ? 1 : 0;
    return paired && (mode == 2 || mode == 4) ? mode : 0;
}

struct Bearing {
    Vec3L direction;
    Fixed distance;
};

Bearing BearingOf(const Vec3L& from, const Vec3L& to)
{
    Vec3L offset = to - from;
    const Fixed distance = offset.Length32();
    return {offset.DivideBy(distance), distance};
}

// The bearing of an enemy that is in range and within the cone around a direction.
std::optional<Bearing> SightEnemy(const Vec3L& from, const Vec3& forward, Fixed coneCosine, const SKObject* target)
{
    if (!target || target->TargetType != TargetKind::Enemy)
        return std::nullopt;

    const Bearing bearing = BearingOf(from, target->Position);
    if (bearing.distance >= SensorRange || Vec3L::Dot(Vec3L::FromVec3(forward), bearing.direction) <= coneCosine)
        return std::nullopt;
    return bearing;
}

// How far ahead of the target to aim, from the quadratic of the interception. Its root is taken of the raw
// number and so comes out 256 times too small beside the other terms; the feel of the aim assist rests on that.
std::optional<int64_t> LeadDistance(const Bearing& bearing, const SKObject& target, int64_t boltSpeed)
{
    const int64_t distance = bearing.distance;
    const int64_t closing = -int64_t{Vec3L::Dot(Vec3L::FromVec3(target.Forward()), bearing.direction)};
    const auto targetSpeed = static_cast<int64_t>(target.Speed * 1.2);

    const int64_t a = targetSpeed * targetSpeed / FixedOne - boltSpeed * boltSpeed / FixedOne;
    const int64_t b = targetSpeed * distance * -2 / FixedOne * closing / FixedOne;
    const int64_t c = distance * distance / FixedOne;
    const int64_t discriminant = b * b / FixedOne - a * c * 4 / FixedOne;
    if (discriminant <= 0 || a == 0)
        return std::nullopt;

    const double root = std::sqrt(double{static_cast<float>(discriminant)});
    const auto solution = [&](double signedRoot) {
        return static_cast<int64_t>((signedRoot - static_cast<double>(b)) * FixedOne / static_cast<double>(2 * a));
    };
    const int64_t first = solution(root);
    const int64_t second = solution(-root);
    return std::abs(first * second >= 0 ? std::min(first, second) : std::max(first, second));
}

}  // namespace

int32_t SKObject::FireVolley(std::u16string_view sound, const SKObject* target)
{
    if (FireCooldown > 0)
        return 0;
    if (!sound.empty())
        Scene.PlaySoundAt(this, sound, LaserVolume);

    const int32_t count = GunsPerVolley(GunNum, FireMode);
    if (count == 0)
        return 0;

    const int32_t volleysPerRound = GunCount / count;
    const int32_t volley = GunIndex % volleysPerRound;
    FireGuns(volley * count, count, target);
    if (volleysPerRound > 1)
        GunIndex = (volley + 1) % volleysPerRound;
    FireCooldown = FireRate;
    return count;
}

void SKObject::FireGuns(int32_t first, int32_t count, const SKObject* target)
{
    const Vec3 across = Orientation.GetColumn(0).Quotient(GunSpreadX);
    const Vec3 down = Orientation.GetColumn(1).Quotient(GunSpreadY);
    const Fixed speed = Speed + BoltOverspeed;
    const bool assisted = Scene.Settings.AutoTarget && Scene.GetDifficulty() < Difficulty::Hard;

    for (int32_t gun = first; gun < first + count; ++gun) {
        const Vec3L muzzle = Position + (gun % 2 == 0 ? across : -across) + (gun < 2 ? down : -down);
        const Vec3 direction = assisted ? AimLead(muzzle, Forward(), speed, target) : Forward();
        Scene.Add(std::make_unique<LaserBolt>(*this, muzzle, direction, speed));
        ++ShotCount;
    }
}

Vec3 SKObject::AimLead(const Vec3L& gun, const Vec3& forward, Fixed boltSpeed, const SKObject* target) const
{
    if (!IsPlayer)
        return forward;

    const std::optional<Bearing> bearing = SightEnemy(gun, forward, AimAssistCosine[DifficultyLevel()], target);
    const std::optional<int64_t> lead = bearing ? LeadDistance(*bearing, *target, boltSpeed) : std::nullopt;
    if (!lead)
        return forward;

    const Vec3 course = target->Forward();
    const Vec3L& at = target->Position;
    const Vec3L ahead{at.x + course.x * *lead / FixedOne, at.y + course.y * *lead / FixedOne,
                      at.z + course.z * *lead / FixedOne};
    const Bearing aim = BearingOf(gun, ahead);
    return aim.distance > 0 ? Vec3::FromVec3L(aim.direction) : forward;
}

void SKObject::IsInCrosshair(const SKObject* target)
{
    InCrosshair = IsPlayer && SightEnemy(Position, Forward(), CrosshairCosine, target);
}

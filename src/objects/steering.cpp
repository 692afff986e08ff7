/*
 * Works out directions, distances and turn rates from the positions, velocities and axes of
 * objects.
 */
#include "objects/steering.h"

#include "objects/skobject.h"

#include <cstdlib>

std::optional<Lead> LeadOn(const SKObject& hunter, const SKObject& target, Fixed allowance)
{
    // An allowance of zero leaves the target's velocity as it is; a larger one takes off more of
    // the hunter's own.
    const Vec3 velocity = target.Velocity - hunter.Velocity.Scaled(allowance);
    Lead lead;
    if (!LeadDirection(lead.Direction, lead.Distance, hunter.Position, target.Position, velocity))
        return std::nullopt;
    return lead;
}

Vec3 DirectionTo(const Vec3L& from, const Vec3L& to)
{
    Vec3L offset = to - from;
    offset.Normalize();
    return Vec3::FromVec3L(offset);
}

int64_t DistanceBetween(const SKObject& a, const SKObject& b)
{
    return (b.Position - a.Position).Length();
}

Vec3 InOwnAxes(const SKObject& object, Vec3 direction)
{
    return direction.ToObjectSpace(object.Orientation);
}

int32_t EasedTurnRate(Fixed offset, int32_t rate, Fixed rateSine)
{
    // An offset of half rateSine gives half the rate, and zero gives no turn. The division is
    // reached only when rateSine is above zero.
    const Fixed size = std::abs(offset);
    return FullTurnRate(offset, size < rateSine ? static_cast<int32_t>(int64_t{size} * rate / rateSine) : rate);
}

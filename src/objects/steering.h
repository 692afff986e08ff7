#pragma once

#include "engine/base/fixed.h"
#include "render3d/maths/vec3l.h"

#include <cstdint>
#include <optional>

class SKObject;

// The way to the point where a moving target will be met.
struct Lead {
    Vec3 Direction;  // a unit vector in the world's axes
    Fixed Distance = 0;
};

// `allowance` is how much of its own velocity the hunter takes off the target's. Empty when the target is too far
// away to tell.
std::optional<Lead> LeadOn(const SKObject& hunter, const SKObject& target, Fixed allowance);

// A unit vector, at any distance.
Vec3 DirectionTo(const Vec3L& from, const Vec3L& to);

int64_t DistanceBetween(const SKObject& a, const SKObject& b);

// A direction of the world in the object's own axes: x to the right, y down, z ahead.
Vec3 InOwnAxes(const SKObject& object, Vec3 direction);

// The full rate, towards the side on which `offset` lies. Dead ahead counts as the negative side.
constexpr int32_t FullTurnRate(Fixed offset, int32_t rate)
{
    return offset > 0 ? rate : -rate;
}

// The same, but within one tick's turn (`rateSine`) only as much as it takes to get there.
int32_t EasedTurnRate(Fixed offset, int32_t rate, Fixed rateSine);

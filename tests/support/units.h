#pragma once

#include "render3d/maths/vec3.h"
#include "render3d/maths/vec3l.h"

// Between world units and the game's fixed-point numbers.

constexpr Vec3 Units(double x, double y, double z)
{
    return {ToFixed(x), ToFixed(y), ToFixed(z)};
}

constexpr Vec3L Place(double x, double y, double z)
{
    return Vec3L::FromVec3(Units(x, y, z));
}

constexpr double InUnits(int64_t fixed)
{
    return static_cast<double>(fixed) / FixedOne;
}

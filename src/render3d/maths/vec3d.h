#pragma once

#include "render3d/maths/vec3.h"

// A vector of doubles, in world units. For set-up code only: nothing that runs each tick uses floating point.
struct Vec3D {
    double x = 0;
    double y = 0;
    double z = 0;

    static constexpr Vec3D FromVec3(const Vec3& v) { return {v.x / One, v.y / One, v.z / One}; }

    static constexpr Vec3D Cross(const Vec3D& a, const Vec3D& b)
    {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }

    constexpr Vec3D operator-() const { return {-x, -y, -z}; }

    // Truncated toward zero.
    constexpr Vec3 ToVec3() const { return {ToFixed(x), ToFixed(y), ToFixed(z)}; }

    // No better than FixedSqrtFast: at least 181 / 65536, and at most about 181.
    double Length() const { return FixedSqrtFast(ToFixed(x * x + y * y + z * z)) / One; }

    // A vector too short to have a direction stays as it is.
    Vec3D& Normalize()
    {
        constexpr double Shortest = 1e-10;
        if (x * x + y * y + z * z < Shortest * Shortest)
            return *this;

        const double factor = 1.0 / Length();
        return *this = {x * factor, y * factor, z * factor};
    }

private:
    static constexpr double One = FixedOne;
};

#pragma once

#include "render3d/maths/mat3.h"
#include "render3d/maths/vec3.h"

#include <cstdint>
#include <cstdlib>

// A position in the world, or the offset between two: 16.16 in 64 bits.
struct Vec3L {
    int64_t x = 0;
    int64_t y = 0;
    int64_t z = 0;

    static constexpr Vec3L FromVec3(const Vec3& v) { return {v.x, v.y, v.z}; }

    // Summed in 32 bits: meant for unit vectors.
    static constexpr Fixed Dot(const Vec3L& a, const Vec3L& b)
    {
        return static_cast<Fixed>(((a.x * b.x) >> 16) + ((a.y * b.y) >> 16) + ((a.z * b.z) >> 16));
    }

    constexpr bool operator==(const Vec3L&) const = default;
    constexpr Vec3L operator+(const Vec3& v) const { return {x + v.x, y + v.y, z + v.z}; }
    constexpr Vec3L operator-(const Vec3& v) const { return {x - v.x, y - v.y, z - v.z}; }
    constexpr Vec3L operator-(const Vec3L& other) const { return {x - other.x, y - other.y, z - other.z}; }
    constexpr Vec3L& operator+=(const Vec3& v) { return *this = *this + v; }
    constexpr Vec3L& operator-=(const Vec3L& other) { return *this = *this - other; }

    // Whether no component exceeds the limit in magnitude.
    constexpr bool IsWithin(int64_t limit) const
    {
        return x >= -limit && x <= limit && y >= -limit && y <= limit && z >= -limit && z <= limit;
    }

    // Holds at any distance, but is 0 below 1/512.
    int64_t Length() const;

    // Cheaper than Length, and holds below 32768.
    Fixed Length32() const { return FixedSqrt64(static_cast<uint64_t>(x * x + y * y + z * z) >> 16); }

    // The sum of the three magnitudes.
    int64_t LengthByAxes() const { return std::abs(x) + std::abs(y) + std::abs(z); }

    // Makes this a unit vector and returns the length that it had. Without a length it stays as it is.
    int64_t Normalize();

    // The quotients have 32 bits. A divisor of 0 changes nothing.
    Vec3L& DivideBy(int64_t divisor);

    // The result has 32 bits.
    constexpr Vec3L& Rotate(const Mat3& matrix)
    {
        return *this = {matrix.RowTimes(0, x, y, z), matrix.RowTimes(1, x, y, z), matrix.RowTimes(2, x, y, z)};
    }
};

constexpr Vec3 Vec3::FromVec3L(const Vec3L& position)
{
    return {static_cast<Fixed>(position.x), static_cast<Fixed>(position.y), static_cast<Fixed>(position.z)};
}

// The unit direction and the distance from one position to another. False beyond 16384 units: the direction is then
// written all the same, the distance is not.
bool DirectionAndRange(Vec3& direction, Fixed& distance, const Vec3L& from, const Vec3L& to);

// The same towards the point where a shot meets a target that moves by `velocity` each tick. Nothing is written when
// the target itself is out of range.
bool LeadDirection(Vec3& direction, Fixed& distance, const Vec3L& from, const Vec3L& to, const Vec3& velocity);

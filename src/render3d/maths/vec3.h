#pragma once

#include "engine/base/fixed.h"
#include "engine/base/fixed_sqrt.h"

#include <cstdint>

struct Mat3;
struct Vec3L;

// A direction, velocity or nearby point in 16.16. All arithmetic wraps. Motion and aim are computed with it tick by
// tick, so every truncation here is part of how the game plays.
struct Vec3 {
    Fixed x = 0;
    Fixed y = 0;
    Fixed z = 0;

    // The low 32 bits of each component. Defined in vec3l.h.
    static constexpr Vec3 FromVec3L(const Vec3L& position);

    // Keeps eight fraction bits of each operand; FixedDot keeps all.
    static constexpr Fixed Dot(const Vec3& a, const Vec3& b)
    {
        return (a.x >> 8) * (b.x >> 8) + (a.y >> 8) * (b.y >> 8) + (a.z >> 8) * (b.z >> 8);
    }

    static constexpr Vec3 Cross(const Vec3& a, const Vec3& b)
    {
        return {FixedMul(a.y, b.z) - FixedMul(a.z, b.y), FixedMul(a.z, b.x) - FixedMul(a.x, b.z),
                FixedMul(a.x, b.y) - FixedMul(a.y, b.x)};
    }

    constexpr bool operator==(const Vec3&) const = default;
    constexpr Vec3 operator+(const Vec3& other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr Vec3 operator-(const Vec3& other) const { return {x - other.x, y - other.y, z - other.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3& operator+=(const Vec3& other) { return *this = *this + other; }
    constexpr Vec3& operator-=(const Vec3& other) { return *this = *this - other; }

    [[nodiscard]] constexpr Vec3 Scaled(Fixed factor) const
    {
        return {FixedMul(x, factor), FixedMul(y, factor), FixedMul(z, factor)};
    }

    // A divisor of 0 gives the vector itself.
    [[nodiscard]] constexpr Vec3 Quotient(Fixed divisor) const
    {
        return divisor == 0 ? *this : Vec3{FixedDiv(x, divisor), FixedDiv(y, divisor), FixedDiv(z, divisor)};
    }

    constexpr Fixed LengthSquared() const { return Dot(*this, *this); }

    // Holds for lengths below 128.
    Fixed Length() const
    {
        return FixedSqrt64(static_cast<uint64_t>(int64_t{x} * x + int64_t{y} * y + int64_t{z} * z)) >> 8;
    }

    // The operations below change the vector and return it.

    constexpr Vec3& Divide(Fixed divisor) { return *this = Quotient(divisor); }
    constexpr Vec3& ShiftLeft(int32_t bits) { return *this = {x << bits, y << bits, z << bits}; }
    constexpr Vec3& ShiftRight(int32_t bits) { return *this = {x >> bits, y >> bits, z >> bits}; }

    // A vector shorter than 1/512 has no usable direction and stays as it is.
    Vec3& Normalize()
    {
        const Fixed length = Length();
        return length < FixedOne / 512 ? *this : Divide(length);
    }

    // Defined in mat3.h.
    constexpr Vec3& Rotate(const Mat3& matrix);
    constexpr Vec3& RotateCoarse(const Mat3& matrix);  // with eight fraction bits
    constexpr Vec3& ToObjectSpace(const Mat3& orientation);
};

constexpr Fixed FixedDot(const Vec3& a, const Vec3& b)
{
    return FixedMul(a.x, b.x) + FixedMul(a.y, b.y) + FixedMul(a.z, b.z);
}

/*
 * Builds rotations from the sine table, combines them and applies them to vectors, all in
 * integers. Products go through RowTimes, whose shift by 30 keeps the format of its right-hand
 * operand: 2.30 for a matrix, 16.16 for a vector. The rotating methods of Vec3 are defined at the
 * end, where Mat3 is complete.
 */
#pragma once

#include "render3d/maths/sine_table.h"
#include "render3d/maths/vec3.h"

#include <cstdint>

// A rotation in 2.30, row by row; the identity unless given. As an orientation it takes object space to world space,
// and its columns are the object's axes.
struct Mat3 {
    int32_t m[3][3] = {{MatrixOne, 0, 0}, {0, MatrixOne, 0}, {0, 0, MatrixOne}};

    // A quarter turn takes +z to +y.
    static Mat3 RotationX(int32_t angle)
    {
        const int32_t s = Sine(angle), c = Cosine(angle);
        return {{{MatrixOne, 0, 0}, {0, c, s}, {0, -s, c}}};
    }

    // A quarter turn takes +z to +x.
    static Mat3 RotationY(int32_t angle)
    {
        const int32_t s = Sine(angle), c = Cosine(angle);
        return {{{c, 0, s}, {0, MatrixOne, 0}, {-s, 0, c}}};
    }

    // A quarter turn takes +x to +y.
    static Mat3 RotationZ(int32_t angle)
    {
        const int32_t s = Sine(angle), c = Cosine(angle);
        return {{{c, -s, 0}, {s, c, 0}, {0, 0, MatrixOne}}};
    }

    constexpr bool operator==(const Mat3&) const = default;

    // The product applies `first`, then this matrix.
    constexpr Mat3 operator*(const Mat3& first) const
    {
        Mat3 product;
        for (int32_t i = 0; i < 3; ++i) {
            for (int32_t j = 0; j < 3; ++j)
                product.m[i][j] = RowTimes(i, first.m[0][j], first.m[1][j], first.m[2][j]);
        }
        return product;
    }

    constexpr Vec3 operator*(const Vec3& v) const
    {
        return {RowTimes(0, v.x, v.y, v.z), RowTimes(1, v.x, v.y, v.z), RowTimes(2, v.x, v.y, v.z)};
    }

    // Each term is truncated by itself, and the sum has 32 bits.
    constexpr int32_t RowTimes(int32_t row, int64_t x, int64_t y, int64_t z) const
    {
        // The shift rounds down, not toward zero: half of a raw 3 is 1, but half of a raw -3 is
        // -2.
        return static_cast<int32_t>(((m[row][0] * x) >> 30) + ((m[row][1] * y) >> 30) + ((m[row][2] * z) >> 30));
    }

    constexpr Fixed CoarseRowTimes(int32_t row, const Vec3& v) const
    {
        // Eight fraction bits on either side make 16 in the product, with no need for 64 bits. A
        // positive element below 1/256 counts as 0.
        return (v.x >> 8) * (m[row][0] >> 22) + (v.y >> 8) * (m[row][1] >> 22) + (v.z >> 8) * (m[row][2] >> 22);
    }

    // For a rotation this is also the inverse, which ToObjectSpace relies on.
    [[nodiscard]] constexpr Mat3 Transpose() const
    {
        return {{{m[0][0], m[1][0], m[2][0]}, {m[0][1], m[1][1], m[2][1]}, {m[0][2], m[1][2], m[2][2]}}};
    }

    constexpr Vec3 GetColumn(int32_t column) const
    {
        return Vec3{m[0][column], m[1][column], m[2][column]}.ShiftRight(MatrixToFixedShift);
    }

    constexpr void SetIdentity() { *this = {}; }

    // Takes rows in 16.16. Components must lie from -2 up to but not including 2, the range of
    // 2.30; beyond it the shift loses the top bits.
    constexpr void SetRows(Vec3 a, Vec3 b, Vec3 c)
    {
        a.ShiftLeft(MatrixToFixedShift);
        b.ShiftLeft(MatrixToFixedShift);
        c.ShiftLeft(MatrixToFixedShift);
        *this = {{{a.x, a.y, a.z}, {b.x, b.y, b.z}, {c.x, c.y, c.z}}};
    }
};

constexpr Vec3& Vec3::Rotate(const Mat3& matrix)
{
    return *this = matrix * *this;
}

constexpr Vec3& Vec3::RotateCoarse(const Mat3& matrix)
{
    // All three rows are computed from the old vector before the assignment replaces it.
    return *this = {matrix.CoarseRowTimes(0, *this), matrix.CoarseRowTimes(1, *this), matrix.CoarseRowTimes(2, *this)};
}

constexpr Vec3& Vec3::ToObjectSpace(const Mat3& orientation)
{
    return Rotate(orientation.Transpose());
}

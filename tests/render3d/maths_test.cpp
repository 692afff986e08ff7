/*
 * Checks the fixed-point maths against values worked out in floating point or by hand, from the
 * lookup tables and roots up to vectors, matrices and aiming. Many expectations are exact, so they
 * pin the direction of rounding as well as the value. Where EXPECT_NEAR stands, its last argument
 * is the error that is accepted. The tests keep no state between them and can run in any order.
 */
#include "engine/base/fixed_2d.h"
#include "render3d/maths/vec3d.h"
#include "render3d/maths/vec3l.h"
#include "tests/render3d/stage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

TEST(Tables, MatchTheirFormulas)
{
    for (int32_t i = 0; i < FullTurn; ++i) {
        ASSERT_EQ(SineTable[i], static_cast<int32_t>(std::sin(i * std::numbers::pi / 2048) * MatrixOne)) << i;
        ASSERT_EQ(SqrtTable[i], static_cast<int32_t>(1024 * std::sqrt(i))) << i;
        ASSERT_EQ(FastSqrtTable[i], static_cast<int32_t>(256 * std::sqrt(i + 0.5))) << i;
    }
    for (int32_t i = 0; i < 1000; ++i) {
        // The 1e-9 makes an angle of exactly whole degrees count as the degree below it: acos(0)
        // is 90, so 89 is expected, and acos(-1) gives 179.
        const auto degrees = static_cast<int32_t>(std::acos((i - 500) / 500.0) * 180 / std::numbers::pi - 1e-9);
        ASSERT_EQ(FixedAcosDeg(static_cast<Fixed>(std::ceil((i - 500) / 500.0 * FixedOne))), ToFixed(degrees)) << i;
    }
    EXPECT_EQ(FixedAcosDeg(INT32_MAX), 0);
}

TEST(SquareRoots, KeepTheirRangesAndResolutions)
{
    EXPECT_EQ(FixedSqrt(15), 0);
    // At this size the added 63 is below the resolution of the root and has to vanish.
    EXPECT_EQ(FixedSqrt(ToFixed(4) + 63), ToFixed(2));
    EXPECT_EQ(FixedSqrt(ToFixed(16384)), ToFixed(128));
    EXPECT_EQ(FixedSqrt64(uint64_t{9} << 40), 3 << 28);
    EXPECT_EQ(FixedSqrt64Wide((1 << 14) - 1), 0);
    EXPECT_EQ(FixedSqrt64Wide(1 << 14), 1 << 15);
    // 9 << 60 needs all 64 unsigned bits. Its root is 3 << 30, and the 8 bits of fixed-point scale
    // make that 3 << 38.
    EXPECT_EQ(FixedSqrt64Wide(uint64_t{9} << 60), int64_t{3} << 38);

    // A power of two scales a table entry: 256 uses entry 16, which is 1039, times 4. That gives
    // 4156 where the exact root is 4096.
    const std::pair<int32_t, Fixed> fast[] = {
        {-5, 0}, {0, 181}, {255, 4091}, {256, 4156}, {1 << 16, 1039 << 6}, {1 << 24, 1039 << 10},
    };
    for (const auto& [n, root] : fast)
        EXPECT_EQ(FixedSqrtFast(n), root) << n;
}

TEST(Vec3, TruncatesEachProductDownAndEachQuotientTowardZero)
{
    EXPECT_EQ((Vec3{3, -3, 0}.Scaled(FixedOne / 2)), (Vec3{1, -2, 0}));
    EXPECT_EQ((Vec3{3, -3, ToFixed(30000)}.Quotient(ToFixed(2))), (Vec3{1, -1, ToFixed(15000)}));
    EXPECT_EQ(Vec3::Cross(Units(1, 2, 3), Units(4, 5, 6)), Units(-3, 6, -3));

    // Dot and RotateCoarse drop the low 8 bits of each coordinate first, so 255 counts as 0 and -1
    // as -256. FixedDot keeps them: 255 + 255 - 1 = 509.
    const Vec3 fine{255, 255, -1};
    EXPECT_EQ(Vec3::Dot(fine, Units(1, 1, 1)), -256);
    EXPECT_EQ(FixedDot(fine, Units(1, 1, 1)), 509);
    EXPECT_EQ(Vec3(fine).RotateCoarse({}), (Vec3{0, 0, -256}));
}

TEST(Vectors, NormalizeUnlessTheyAreTooShort)
{
    EXPECT_EQ(Units(0, 3, -4).Normalize(), Units(0, 0.6, -0.8));
    EXPECT_EQ((Vec3{127, 0, 0}.Normalize()), (Vec3{127, 0, 0}));
    EXPECT_EQ((Vec3{128, 0, 0}.Normalize()), Units(1, 0, 0));

    // At a shift of 58 the squares of the coordinates are far beyond 64 bits, yet the returned
    // length must still be exact.
    for (const int32_t shift : {8, 16, 29, 40, 50, 58}) {
        Vec3L v{0, int64_t{3} << shift, -(int64_t{4} << shift)};
        EXPECT_EQ(v.Normalize(), int64_t{5} << shift) << shift;
        EXPECT_EQ(Vec3::FromVec3L(v), Units(0, 0.6, -0.8)) << shift;
    }
    EXPECT_EQ((Vec3L{127, 0, 0}.Normalize()), 0);

    EXPECT_NEAR((Vec3D{0, 3, 4}.Normalize().z), 0.8, 0.002);
    EXPECT_EQ((Vec3D{1e-11, 0, 0}.Normalize().x), 1e-11);
}

TEST(Vectors, NeverTrap)
{
    // A division by zero, or of the lowest integer by -1, can stop the program. The pairs of these
    // values reach such cases.
    const int64_t extremes[] = {0, 1, -1, INT32_MIN, INT32_MAX, int64_t{1} << 47, INT64_MIN, INT64_MAX};
    for (const int64_t a : extremes) {
        for (const int64_t b : extremes) {
            const Vec3L wide{a, b, a};
            Vec3 narrow = Vec3::FromVec3L(wide);
            Fixed distance = 0;
            LeadDirection(narrow, distance, {}, wide, narrow);
            DirectionAndRange(narrow, distance, {}, wide);
            Vec3L(wide).DivideBy(b);
            // Narrowed to Fixed, 1 << 47 and INT64_MIN become 0 and INT64_MAX becomes -1.
            Vec3::FromVec3L(wide).Divide(static_cast<Fixed>(b)).Normalize();
            EXPECT_LT(FixedAngle(static_cast<Fixed>(a), static_cast<Fixed>(b), 0, 0), ToFixed(360));
        }
    }
}

TEST(Mat3, TurnsInTheGivenSenseAndOrder)
{
    EXPECT_EQ(Mat3::RotationX(QuarterTurn) * Units(1, 2, 3), Units(1, 3, -2));
    EXPECT_EQ(Mat3::RotationY(QuarterTurn) * Units(1, 2, 3), Units(3, 2, -1));
    EXPECT_EQ(Mat3::RotationZ(QuarterTurn - FullTurn) * Units(1, 2, 3), Units(-2, 1, 3));

    // The right-hand matrix acts first: X takes (1, 2, 3) to (1, 3, -2), and Z takes that to (-3,
    // 1, -2).
    const Mat3 xThenZ = Mat3::RotationZ(QuarterTurn) * Mat3::RotationX(QuarterTurn);
    EXPECT_EQ(xThenZ * Units(1, 2, 3), Units(-3, 1, -2));
    EXPECT_EQ(Units(-3, 1, -2).ToObjectSpace(xThenZ), Units(1, 2, 3));
    EXPECT_EQ(xThenZ.GetColumn(2), Units(-1, 0, 0));
}

TEST(Aiming, LeadsAMovingTargetAndGivesUpBeyondItsRange)
{
    Vec3 direction;
    Fixed distance = 0;

    // 16 units take 20 ticks, in which the target moves by (15, 0, 4).
    const Vec3 velocity{ToFixed(0.75), 0, ToFixed(0.2) + 1};
    // The target is then at (15, 0, 20) from the start, which is 25 away, and 15 / 25 is the 0.6
    // below.
    EXPECT_TRUE(LeadDirection(direction, distance, Place(1, 1, 1), Place(1, 1, 17), velocity));
    EXPECT_EQ(distance, ToFixed(25));
    EXPECT_NEAR(direction.x, ToFixed(0.6), 1);

    const Vec3 before = direction;
    EXPECT_FALSE(LeadDirection(direction, distance, {}, Place(0, 20000, 0), velocity));
    EXPECT_EQ(direction, before);
    // Out of range, DirectionAndRange still sets the direction but leaves the distance alone,
    // whereas LeadDirection changes neither.
    EXPECT_FALSE(DirectionAndRange(direction, distance, {}, Place(0, 20000, 0)));
    EXPECT_NEAR(direction.y, FixedOne, 32);
    EXPECT_EQ(distance, ToFixed(25));
}

TEST(Plane, MeasuresDistancesAndWholeDegrees)
{
    for (const int32_t scale : {1, 29, 31, 299, 301, 8000})
        EXPECT_NEAR(FixedDist(ToFixed(3 * scale), 0, 0, ToFixed(4 * scale)), ToFixed(5 * scale), scale * 1500) << scale;

    // The angle is cut to whole degrees before it is mirrored for a negative y: (3, -4) gives 360
    // - 53 = 307, not 306. A point on the centre, or almost on it, counts as 89.
    const struct {
        double x, y;
        int32_t degrees;
    } cases[] = {{0, 1, 89},     {-1, 0, 179},   {0, -1, 271}, {0, 0, 89},
                 {0.001, 0, 89}, {300, 400, 53}, {3, -4, 307}, {-3000, 0, 179}};
    for (const auto& c : cases)
        EXPECT_EQ(FixedAngle(ToFixed(c.x + 7), ToFixed(c.y), ToFixed(7), 0), ToFixed(c.degrees)) << c.x << ' ' << c.y;
    EXPECT_EQ(FixedAngle(FixedOne, 0, 0, 0), 0);
}

}  // namespace

/*
 * Measures and normalises 64-bit offsets without overflowing, and builds the aiming functions on
 * that. LeadDirection estimates where the target will be and passes that point to
 * DirectionAndRange, which normalises the offset and checks the range again.
 */
#include "render3d/maths/vec3l.h"

#include <algorithm>

namespace {

constexpr int64_t MaxRange = ToFixed(16384);

uint64_t Magnitude(int64_t value)
{
    return static_cast<uint64_t>(value < 0 ? -value : value);
}

// The larger the component, the fewer fraction bits there is room for before the division.
int64_t UnitComponent(int64_t component, int64_t length)
{
    // Below 2^46 the shift by 16 still fits in 63 bits. Larger components move part or all of that
    // shift to the divisor, so every branch yields 16.16.
    if (Magnitude(component) < uint64_t{1} << 46)
        return (component << 16) / length;
    if (Magnitude(component) < uint64_t{1} << 55)
        return (component << 8) / (length >> 8);
    return component / (length >> 16);
}

Fixed Quotient32(int64_t component, int64_t divisor)
{
    // The most negative dividend has no quotient by -1, and the processor traps on it.
    return static_cast<Fixed>(divisor == -1 ? -(component << 16) : (component << 16) / divisor);
}

}  // namespace

int64_t Vec3L::Length() const
{
    const uint64_t magnitudes[] = {Magnitude(x), Magnitude(y), Magnitude(z)};
    const uint64_t largest = std::max({magnitudes[0], magnitudes[1], magnitudes[2]});
    // Magnitudes below 2^31 have squares below 2^62, so three of them fit in 64 bits unscaled.
    const int32_t prescale = largest >= uint64_t{1} << 31 ? 2 * (TopBitPair64(largest) - 14) : 0;

    uint64_t squared = 0;  // 32.32
    for (const uint64_t magnitude : magnitudes)
        squared += (magnitude >> prescale) * (magnitude >> prescale);

    // Large sums are rounded to 16 fraction bits before the root; small ones keep all their bits
    // and are shifted after it.
    if (squared > 1 << 30)
        return FixedSqrt64Wide((squared + 0x8000) >> 16) << prescale;
    return FixedSqrt64Wide(squared) >> 8;
}

int64_t Vec3L::Normalize()
{
    const int64_t length = Length();
    if (length > 0)
        *this = {UnitComponent(x, length), UnitComponent(y, length), UnitComponent(z, length)};
    return length;
}

Vec3L& Vec3L::DivideBy(int64_t divisor)
{
    if (divisor != 0)
        *this = {Quotient32(x, divisor), Quotient32(y, divisor), Quotient32(z, divisor)};
    return *this;
}

bool DirectionAndRange(Vec3& direction, Fixed& distance, const Vec3L& from, const Vec3L& to)
{
    Vec3L offset = to - from;
    const int64_t length = offset.Normalize();
    // Equal positions give a zero direction, a distance of 0 and true.
    direction = Vec3::FromVec3L(offset);
    if (length > MaxRange)
        return false;

    distance = static_cast<Fixed>(length);
    return true;
}

bool LeadDirection(Vec3& direction, Fixed& distance, const Vec3L& from, const Vec3L& to, const Vec3& velocity)
{
    const int64_t length = (to - from).Length();
    if (length > MaxRange)
        return false;

    // Allows 1.25 ticks per unit, from the present distance and not that of the meeting point. At
    // 100 units that is 125 ticks, so a target moving 0.2 a tick is led by 25 units.
    const auto ticksOfFlight = static_cast<Fixed>((length * 320) >> 8);
    return DirectionAndRange(direction, distance, from, to + velocity.Scaled(ticksOfFlight));
}

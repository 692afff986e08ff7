#include "engine/base/fixed_2d.h"

#include "engine/base/constant_sine.h"
#include "engine/base/fixed_sqrt.h"

#include <algorithm>
#include <array>

namespace {

constexpr int32_t AcosSteps = 500;  // table entries per unit of the cosine

// Each entry is the last whole degree that lies short of the arccosine, so that 60, 90, 120 and 180 come out one lower.
constexpr auto AcosDegTable = [] {
    constexpr double Rounding = 1e-9;
    std::array<uint8_t, 2 * AcosSteps + 1> table{};
    uint8_t degrees = 179;
    for (int32_t i = 0; i <= 2 * AcosSteps; ++i) {
        while (degrees > 0 && ConstantSine(degrees + 90, 360) * AcosSteps < i - AcosSteps + Rounding)
            --degrees;
        table[i] = degrees;
    }
    return table;
}();

bool BothWithin(Fixed dx, Fixed dy, Fixed limit)
{
    return dx >= -limit && dx <= limit && dy >= -limit && dy <= limit;
}

// Drops `shift` of the eight fraction bits that the squares can hold at most.
Fixed CoarseLength(Fixed dx, Fixed dy, int32_t shift)
{
    const int32_t a = dx / (256 << shift);
    const int32_t b = dy / (256 << shift);
    return FixedSqrtFast(a * a + b * b) << shift;
}

}  // namespace

Fixed FixedDist(Fixed x1, Fixed y1, Fixed x2, Fixed y2)
{
    const Fixed dx = x1 - x2;
    const Fixed dy = y1 - y2;
    if (BothWithin(dx, dy, ToFixed(120)))
        return CoarseLength(dx, dy, 0);
    return CoarseLength(dx, dy, BothWithin(dx, dy, ToFixed(1200)) ? 5 : 8);
}

Fixed FixedAngle(Fixed x, Fixed y, Fixed centreX, Fixed centreY)
{
    Fixed dx = x - centreX;
    Fixed dy = y - centreY;
    if (BothWithin(dx, dy, ToFixed(100) - 1)) {
        dx *= 10;
        dy *= 10;
    }

    const int32_t sixteenths = FixedDist(0, 0, dx, dy) / 4096;
    if (sixteenths == 0)
        return FixedAcosDeg(0);

    const auto cosine = static_cast<Fixed>(int64_t{dx} * 16 / sixteenths);
    const auto sine = static_cast<Fixed>(int64_t{dy} * 16 / sixteenths);
    const Fixed angle = FixedAcosDeg(cosine);
    return sine < 0 ? (ToFixed(360) - angle) % ToFixed(360) : angle;
}

Fixed FixedAcosDeg(Fixed cosine)
{
    const int32_t index = ((std::clamp(cosine, -FixedOne, FixedOne) * AcosSteps) >> 16) + AcosSteps;
    return AcosDegTable[index] << 16;
}

/*
 * Works out a colour for each corner of the view and hands the four to the gradient fill. A
 * corner's direction is turned from view to world space, where its height sets the mix of the two
 * pole colours. Draw also takes one off the flash, so its fade counts draws, not time.
 */
#include "render3d/background/sky.h"

#include "render3d/raster/fills.h"

#include <algorithm>

void Sky::SetColors(Pixel towardsPlusY, Pixel towardsMinusY)
{
    plusY = towardsPlusY;
    minusY = towardsMinusY;
}

void Sky::Draw(const Mat3& viewMatrix, bool white)
{
    constexpr Fixed Aside = ToFixed(1.2);
    constexpr Fixed Ahead = ToFixed(2.56);
    const Mat3 viewToWorld = viewMatrix.Transpose();
    const auto corner = [&](Fixed x, Fixed y) { return white ? White : ColorTowards({x, y, Ahead}, viewToWorld); };

    FillGradient(corner(-Aside, -Aside), corner(Aside, -Aside), corner(Aside, Aside), corner(-Aside, Aside));
    if (flashLevel > 0)
        --flashLevel;
}

Pixel Sky::ColorTowards(Vec3 viewDirection, const Mat3& viewToWorld) const
{
    constexpr Fixed AlmostOne = FixedOne - 1;
    const Fixed height = std::clamp(viewDirection.Normalize().RotateCoarse(viewToWorld).y, -AlmostOne, AlmostOne);
    // Maps heights from -1 to 1 onto shares from 0 to just under 1; the horizon, at 0, gets half
    // of each colour.
    const Fixed share = (height + FixedOne) >> 1;

    // A flash of 127 adds 31 to red and blue and 63 to green, before the limit.
    const auto channel = [&](int32_t (*of)(Pixel), int32_t flash, int32_t limit) {
        return std::min(FixedToInt(share * of(plusY) + (AlmostOne - share) * of(minusY)) + flash, limit);
    };
    return PackPixel(channel(RedOf, flashLevel >> 2, MaxRed), channel(GreenOf, flashLevel >> 1, MaxGreen),
                     channel(BlueOf, flashLevel >> 2, MaxBlue));
}

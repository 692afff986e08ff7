/*
 * Scatters stars as directions around the camera and plots those in view. Scatter stores
 * directions alone; Draw turns each into view space, skips it if it is too far aside, and projects
 * it with SkyToScreen. Shades and shapes aren't stored but follow from a star's place in the list,
 * so they stay the same from frame to frame.
 */
#include "render3d/background/star_field.h"

#include "engine/base/random.h"
#include "render3d/raster/render_state.h"
#include "render3d/scene/camera.h"

#include <algorithm>
#include <cstdlib>
#include <span>

namespace {

constexpr uint32_t ColorSeed = 4567;
constexpr Fixed FarthestAside = 26040;  // what SkyToScreen turns into half the width of the screen

constexpr Point SmallStar[] = {{-1, 0}, {0, 0}, {-1, 1}, {0, 1}};
constexpr Point LargeStar[] = {{0, 0},  {1, 0}, {-1, 1}, {0, 1}, {1, 1}, {2, 1},
                               {-1, 2}, {0, 2}, {1, 2},  {2, 2}, {0, 3}, {1, 3}};

// An angle of up to half a turn.
int32_t NextAngle(uint32_t& state)
{
    return NextRandom(state) / 16;
}

}  // namespace

Vec3 SkyDirection(int32_t azimuth, int32_t inclination)
{
    const Fixed ring = Sine(inclination) >> MatrixToFixedShift;
    return {FixedMul(ring, Cosine(azimuth) >> MatrixToFixedShift), -(Cosine(inclination) >> MatrixToFixedShift),
            FixedMul(ring, Sine(azimuth) >> MatrixToFixedShift)};
}

Point SkyToScreen(const Vec3& direction, const G3DCamera& camera)
{
    constexpr Fixed PixelsPerUnit = 604;
    return {camera.CentreX + FixedMul(direction.x, PixelsPerUnit),
            camera.CentreY + FixedMul(direction.y, PixelsPerUnit)};
}

void StarField::Scatter(int32_t count, uint32_t seed)
{
    // A negative count gives no stars.
    directions = Buffer<Vec3>(static_cast<size_t>(std::max(count, 0)));
    for (Vec3& direction : directions) {
        // The azimuth is drawn in a statement of its own, which fixes the order of the two random
        // numbers and so the sky that a seed gives.
        const int32_t azimuth = NextAngle(seed);
        direction = SkyDirection(azimuth, NextAngle(seed));
    }
}

void StarField::Draw(const G3DCamera& camera) const
{
    uint32_t colors = ColorSeed;
    for (size_t i = 0; i < directions.size(); ++i) {
        // Drawn before the visibility test, so that a star leaving the view doesn't shift the
        // shades of those after it. Shades run from 15 to 30.
        const Pixel color = GreyPixel(15 + (NextRandom(colors) >> 10 & 15));
        const Vec3 direction = camera.ViewMatrix * directions[i];
        if (std::abs(direction.x) > FarthestAside || std::abs(direction.y) > FarthestAside)
            continue;

        // A star behind the camera is shown at the opposite point: (1, 2, -5) is drawn as (-1, -2,
        // 5).
        const Point place = SkyToScreen(direction.z < 0 ? -direction : direction, camera);
        // Stars 0 and 1 are large, 2 and 3 small, and so on in pairs.
        for (const Point& offset : i & 2 ? std::span<const Point>(SmallStar) : LargeStar)
            PlotPixel(place.x + offset.x, place.y + offset.y, color);
    }
}

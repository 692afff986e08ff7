/*
 * Finds the place on the screen for a marker, and its size, from the direction and depth of a
 * point as the camera sees it.
 */
#include "objects/screen_bearing.h"

#include "render3d/scene/camera.h"

#include <algorithm>

namespace {

constexpr int32_t WidestAngle = 285;
constexpr int32_t WidestOffset = 240;  // pixels
constexpr Fixed AheadCosine = ToFixed(0.1);

}  // namespace

std::optional<ScreenBearing> ScreenBearing::Of(const Vec3L& point, const G3DCamera& camera)
{
    Vec3L direction = point - camera.Position;
    if (!direction.IsWithin(INT32_MAX))
        return std::nullopt;

    // Read before Normalize, which keeps the direction but loses the distance.
    const auto depth = static_cast<Fixed>(direction.Rotate(camera.ViewMatrix).z);
    direction.Normalize();

    const int64_t widest = Sine(WidestAngle) >> MatrixToFixedShift;
    const auto offset = [widest](int64_t sine) {
        // Half the widest sine gives 120 pixels, and anything beyond the widest gives 240.
        return static_cast<int32_t>(std::clamp(sine, -widest, widest) * WidestOffset / widest);
    };
    const Point spot{camera.CentreX + offset(direction.x), camera.CentreY + offset(direction.y)};
    return ScreenBearing{spot, depth, direction.z >= AheadCosine};
}

std::optional<int32_t> ScreenBearing::MarkerHalfSize(Fixed radius) const
{
    const int32_t divisor = Depth >> 6;
    if (divisor <= 0)
        return std::nullopt;
    // A radius of 2 units at a depth of 10 gives 655360 / 10240, or 64 pixels. The product is
    // formed in 64 bits because a large radius would overflow.
    return static_cast<int32_t>(int64_t{radius} * 5 / divisor);
}

#pragma once

#include "engine/base/rect.h"
#include "render3d/maths/vec3l.h"

#include <cstdint>
#include <optional>

class G3DCamera;

// Where a marker for a point of the world goes. Unlike a projection it has an answer for every direction: beyond
// about 25 degrees from the line of sight, the spot stays 240 pixels from the centre.
struct ScreenBearing {
    // Nothing for a point more than 32767 units away on some axis.
    static std::optional<ScreenBearing> Of(const Vec3L& point, const G3DCamera& camera);

    // In pixels, for an object of that radius; nothing when the point is not in front of the camera.
    std::optional<int32_t> MarkerHalfSize(Fixed radius) const;

    Point Spot;
    Fixed Depth;   // in camera space
    bool IsAhead;  // neither beside nor behind the camera
};

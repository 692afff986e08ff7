#pragma once

#include "engine/base/buffer.h"
#include "engine/base/rect.h"
#include "render3d/maths/vec3.h"

#include <cstdint>

class G3DCamera;

// The unit direction at an angle about the y axis and an angle away from the -y pole.
Vec3 SkyDirection(int32_t azimuth, int32_t inclination);

// Where a direction in camera space lies on the screen. Being infinitely far, it takes no division.
Point SkyToScreen(const Vec3& direction, const G3DCamera& camera);

// Stars at infinity. They fill half of the sky, and the other half shows their mirror image.
class StarField {
public:
    // The same seed gives the same sky. The game's random numbers are not drawn on.
    void Scatter(int32_t count, uint32_t seed);
    void Clear() { directions = {}; }

    void Draw(const G3DCamera& camera) const;

private:
    Buffer<Vec3> directions;
};

#pragma once

#include "engine/base/rect.h"
#include "render3d/maths/mat3.h"
#include "render3d/scene/object.h"

#include <cstdint>

// Points at this depth or nearer (1/128 of a unit) have no place on the screen.
inline constexpr Fixed NearestDepth = 512;

// A point on the screen with its depth in camera space.
struct ProjectedVertex {
    static constexpr int32_t Invalid = 0x10000;  // a coordinate that could not be projected

    int32_t x;
    int32_t y;
    Fixed z;
};

// The eye: a place, a direction and a window of the frame. Camera space has x to the right, y down and z ahead, and
// the focal length is 512 pixels. Whoever steers the camera writes its fields, and applies a viewport that it changed.
class G3DCamera final : public G3DObject {
public:
    static constexpr Fixed UsualClipDistance = FixedOne / 256;

    // Centres the projection in the viewport and applies it.
    explicit G3DCamera(const Rect& viewport, Fixed clipDistance = UsualClipDistance);

    // Makes the viewport, as far as it lies in the frame, the renderer's ClipRect.
    void ApplyViewport() const;

    // Both vectors have unit length.
    void LookAt(const Vec3& forward, const Vec3& up);

    // Projects a point in camera space. At NearestDepth or nearer, both coordinates are invalid.
    ProjectedVertex Project(const Vec3& point) const
    {
        if (point.z <= NearestDepth)
            return {ProjectedVertex::Invalid, ProjectedVertex::Invalid, point.z};
        return {CentreX + point.x / (point.z >> 9), CentreY + point.y / (point.z >> 9), point.z};
    }

    // Replaces the vertex by its place in camera space and projects it. A coordinate more than 320 pixels from the
    // centre is invalid.
    ProjectedVertex TransformProject(Vec3& vertex, const Mat3& rotation, const Vec3& translation) const
    {
        vertex = rotation * vertex + translation;
        const ProjectedVertex projected = Project(vertex);
        return {WithinReach(projected.x, CentreX), WithinReach(projected.y, CentreY), projected.z};
    }

    Vec3 ViewVector{0, 0, FixedOne};  // the normal of the clip plane, in camera space
    Fixed ClipDistance;
    Mat3 ViewMatrix;  // takes an offset in the world into camera space
    Rect Viewport;
    int32_t CentreX;
    int32_t CentreY;
    Pixel BackgroundColor = 0;

private:
    static int32_t WithinReach(int32_t coordinate, int32_t centre)
    {
        constexpr int32_t Reach = 320;
        return coordinate >= centre - Reach && coordinate <= centre + Reach ? coordinate : ProjectedVertex::Invalid;
    }
};

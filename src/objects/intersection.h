#pragma once

#include "render3d/maths/vec3l.h"

#include <cstdint>
#include <optional>

class SKObject;
struct G3DModel;

// A position rounded down, for the coarse tests that come before any of those below.
struct WholeUnits {
    static constexpr WholeUnits Of(const Vec3L& position)
    {
        return {static_cast<int32_t>(position.x >> FixedShift), static_cast<int32_t>(position.y >> FixedShift),
                static_cast<int32_t>(position.z >> FixedShift)};
    }

    int32_t x, y, z;
};

// Computes what the mesh tests need, unless the model has it already.
void PrepareCollisionMesh(G3DModel& model);

// Bounding spheres are generous, so two of them touch only at half the sum of their radii.
// Objects further apart than the reach on some axis never do.
bool CollideSpheres(const SKObject& a, const SKObject& b, Fixed reach);

// An object without a collision mesh is never touched or hit by the mesh tests.
bool CollideSphereMesh(const SKObject& object, const Vec3L& centre, Fixed radius);

// Where a ray enters the object's bounding sphere, relative to its position in world axes.
// The direction is a unit vector, and the ray must pass the centre within the length.
std::optional<Vec3> RaySphereHit(const SKObject& object, const Vec3L& origin, const Vec3& direction, Fixed length);

// Where a segment first crosses the object's collision mesh, in the object's own axes.
// An end or the middle must come within a sixth of the length of the mesh's box.
std::optional<Vec3> SegmentMeshHit(const SKObject& object, const Vec3L& start, const Vec3L& end, Fixed length);

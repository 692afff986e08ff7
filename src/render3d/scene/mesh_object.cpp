/*
 * Decides each frame how an object appears: not at all, as a dot, or as one of its models. Draw
 * first works out the centre in camera space, and the culling, the choice of model, the dot and
 * the radar all read that stored value, so they depend on an earlier Draw. The mesh itself is
 * handed to DrawModel.
 */
#include "render3d/scene/mesh_object.h"

#include "engine/base/random.h"
#include "render3d/raster/render_state.h"
#include "render3d/scene/camera.h"
#include "render3d/scene/model_drawing.h"
#include "render3d/scene/scene.h"

namespace {

constexpr int64_t DrawingRange = ToFixed(8192);

// How far a point lies outside the side planes of the view, which lean out by 240 in 512.
Fixed BeyondSidePlane(Fixed sideways, Fixed depth)
{
    // The weights are about 0.564 and 0.264, and their ratio gives the slope of 240 / 512. They
    // don't form a unit normal: the result is about 0.62 of the true distance, so an object is
    // kept until it is some 1.6 radii outside.
    return FixedMul(sideways < 0 ? -sideways : sideways, 36967) + FixedMul(depth, -17328);
}

bool IsBehindClipPlane(const Vec3& centre, Fixed radius, const G3DCamera& camera)
{
    return Vec3::Dot(camera.ViewVector, centre) - camera.ClipDistance < -(radius / 2);
}

}  // namespace

void G3DMeshObject::Draw(G3DScene& scene, G3DCamera& camera)
{
    const Vec3L offset = Position - camera.Position;
    // Tested on the wide offset, before it is narrowed to a Vec3.
    inRange = offset.IsWithin(DrawingRange);
    if (!inRange)
        return;

    centre = camera.ViewMatrix * Vec3::FromVec3L(offset);
    // The near model's radius stands for the object at every depth, so without a near model not
    // even the dot is drawn.
    const G3DModel* nearModel = ModelTable[NearModel];
    if (!nearModel || !IsInFrustum(nearModel->radius))
        return;

    if (centre.z > PointDistance) {
        DrawDot(camera);
        return;
    }

    const bool smallCraft = DrawMode == SmallCraftMode;
    const G3DModel* model = ChooseModel();
    if (!model || (smallCraft && IsBehindClipPlane(centre, model->radius, camera)))
        return;

    // NearestDepth + 1 is the first depth that Project accepts. Small craft lose their faces
    // sooner, at 1/64 of a unit.
    const Fixed nearestCorner = smallCraft ? 2 * NearestDepth : NearestDepth + 1;
    DrawModel(*model, {camera.ViewMatrix * Orientation, centre, nearestCorner, scene.HasLighting()}, camera);
}

std::optional<RadarInfo> G3DMeshObject::GetRadarInfo() const
{
    const G3DModel* model = ModelTable[NearModel];
    return RadarInfo{centre, White, model ? model->radius : 0};
}

void G3DMeshObject::SetAngles(int32_t x, int32_t y, int32_t z)
{
    Angles = {ToFixed(x), ToFixed(y), ToFixed(z)};
    UpdateOrientation();
}

void G3DMeshObject::UpdateOrientation()
{
    // Fractions of a step are dropped here but stay in Angles: a spin of a quarter step per tick
    // turns the object on every fourth tick.
    Orientation = Mat3::RotationZ(FixedToInt(Angles.z)) *
                  (Mat3::RotationY(FixedToInt(Angles.y)) * Mat3::RotationX(FixedToInt(Angles.x)));
}

bool G3DMeshObject::IsInFrustum(Fixed radius) const
{
    // Other objects stay until their whole radius is behind the eye.
    const Fixed leastDepth = DrawMode == SmallCraftMode ? -NearestDepth : -radius;
    return centre.z >= leastDepth && BeyondSidePlane(centre.x, centre.z) <= radius &&
           BeyondSidePlane(centre.y, centre.z) <= radius;
}

const G3DModel* G3DMeshObject::ChooseModel() const
{
    // The far limit is tested first. With limits of 100 and 300, a depth of 200 takes the mid
    // model and 301 the far one.
    if (centre.z > FarDistance)
        return ModelTable[FarModel];
    return ModelTable[centre.z > MidDistance ? MidModel : NearModel];
}

void G3DMeshObject::DrawDot(const G3DCamera& camera) const
{
    const bool smallCraft = DrawMode == SmallCraftMode;
    // A new level from 16 to 31 at each draw makes the twinkle.
    const Pixel color = smallCraft ? GreyPixel((Rand() & 15) | 16) : White;
    // Widened to 64 bits, since twice a large PointDistance could overflow a Fixed.
    const int32_t size = smallCraft && centre.z < 2 * int64_t{PointDistance} ? 2 : 1;

    const ProjectedVertex dot = camera.Project(centre);
    for (int32_t y = dot.y; y < dot.y + size; ++y) {
        for (int32_t x = dot.x; x < dot.x + size; ++x)
            PlotDepthTested(x, y, ToDepth(dot.z), color);
    }
}

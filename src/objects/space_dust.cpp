/*
 * Surrounds the camera with an endless field of dust made from a fixed set of specks. The
 * constructor scatters them once in a cube, and Draw treats that cube as repeating in all
 * directions, taking for each speck the copy nearest to the camera.
 */
#include "objects/space_dust.h"

#include "engine/base/random.h"
#include "render3d/raster/render_state.h"
#include "render3d/scene/camera.h"

#include <algorithm>

namespace {

constexpr Fixed CubeSide = ToFixed(8);

Fixed RandomCoordinate()
{
    // Dividing first keeps the product below CubeSide.
    return Rand() * (CubeSide / (RandMax + 1));
}

// Along one axis, the offset from the camera to the nearest repetition of a speck.
Fixed NearestOffset(Fixed speck, int64_t camera)
{
    // The camera's coordinate counts double, so dust passes at twice its speed, and the mask wraps
    // it into the cube. In whole units, a speck at 1 and a camera at 3.5 give 1 - 7 = -6, which
    // the lines below turn into 2.
    const Fixed offset = speck - static_cast<Fixed>(camera * 2 & (CubeSide - 1));
    if (offset > CubeSide / 2)
        return offset - CubeSide;
    return offset < -CubeSide / 2 ? offset + CubeSide : offset;
}

// A grey that darkens by one step with each quarter unit of depth.
Pixel ShadeAt(Fixed z)
{
    return GreyPixel(std::max(0, MaxRed - z / (FixedOne / 4)));
}

void DrawSpeck(const ProjectedVertex& speck)
{
    const Pixel shade = ShadeAt(speck.z);
    for (int32_t y = speck.y; y < speck.y + 2; ++y) {
        for (int32_t x = speck.x; x < speck.x + 2; ++x)
            PlotDepthTested(x, y, ToDepth(speck.z), shade);
    }
}

}  // namespace

SpaceDust::SpaceDust(SKScene& scene) : SKObject(scene)
{
    for (Vec3& point : Points) {
        point.x = RandomCoordinate();
        point.y = RandomCoordinate();
        point.z = RandomCoordinate();
    }
}

void SpaceDust::Draw(G3DScene& /*scene*/, G3DCamera& camera)
{
    const Vec3L& eye = camera.Position;
    const Rect view{1, 1, camera.Viewport.right, camera.Viewport.bottom};

    for (const Vec3& point : Points) {
        const Vec3 offset{NearestOffset(point.x, eye.x), NearestOffset(point.y, eye.y), NearestOffset(point.z, eye.z)};
        const ProjectedVertex speck = camera.Project(camera.ViewMatrix * offset);
        if (view.Contains(speck.x, speck.y))
            DrawSpeck(speck);
    }
}

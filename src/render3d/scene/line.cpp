/*
 * Draws a beam as a flat strip that faces the viewer. The two ends are taken into camera space and
 * projected, an end A behind the eye is moved forward along the beam, and the strip is then
 * widened at each end according to its depth. Two glow triangles fill it, or a single dot when
 * both ends fall on one pixel.
 */
#include "render3d/scene/line.h"

#include "render3d/raster/render_state.h"
#include "render3d/raster/triangles.h"
#include "render3d/scene/camera.h"

#include <cstdlib>

namespace {

constexpr Fixed CutDepth = FixedOne / 4;

bool IsOutOfView(const Vec3& origin)
{
    // Half the depth is 256 pixels from the centre: at depth 10, an origin more than 5 units aside
    // is dropped. Only the origin is judged, so up to depth 5 the ends may still reach into view
    // and the test is left out.
    const auto isAside = [&](int64_t offset) { return std::abs(offset) > origin.z / 2; };
    return origin.z < -NearestDepth || (origin.z > ToFixed(5) && (isAside(origin.x) || isAside(origin.y)));
}

// The limit counts from the corner of the screen, not from its centre. An end that could not be projected fails too.
bool IsDrawable(const ProjectedVertex& end)
{
    constexpr Rect Limits{-400, -400, 401, 401};
    return Limits.Contains(end.x, end.y);
}

Fixed ScreenLength(int32_t dx, int32_t dy)
{
    // Squared pixels in 16.16. Sums up to 32767, a length of about 181, still fit in 32 bits and
    // take the fast root.
    const int64_t squared = int64_t{dx * dx + dy * dy} << FixedShift;
    return squared <= INT32_MAX ? FixedSqrtFast(static_cast<Fixed>(squared)) : FixedSqrt64(squared);
}

// From the middle of the beam to its edge, at an end that lies at the given depth.
Point HalfWidth(const Point& across, Fixed length, Fixed depth)
{
    const auto scale = [&](int64_t component) {
        // NOLINTNEXTLINE(clang-analyzer-core.DivideZero): an end that is drawn lies beyond NearestDepth
        return static_cast<int32_t>(component * FixedOne * 1024 / (int64_t{length} * (depth / 512)));
    };
    // At depth 1 the divisor holds 128, so the half width is 1024 / 128 = 8 pixels; at depth 2 it
    // is 4.
    return {scale(across.x), scale(across.y)};
}

RasterVertex Corner(const ProjectedVertex& end, const Point& halfWidth, int32_t side)
{
    return {.x = end.x + side * halfWidth.x, .y = end.y + side * halfWidth.y, .v = side > 0 ? 0 : 255, .z = end.z};
}

void DrawBeam(const ProjectedVertex& p, const ProjectedVertex& q, Pixel colorStep)
{
    const Point across{p.y - q.y, q.x - p.x};
    // Without a direction the length would be zero, and HalfWidth would divide by it.
    if (across == Point{}) {
        constexpr Rect Limits{1, 1, ScreenWidth, ScreenWidth};
        if (Limits.Contains(p.x, p.y))
            PlotDepthTested(p.x, p.y, ToDepth(p.z), static_cast<Pixel>(colorStep * 31));
        return;
    }

    const Fixed length = ScreenLength(across.x, across.y);
    const Point atP = HalfWidth(across, length, p.z);
    const Point atQ = HalfWidth(across, length, q.z);
    DrawTriangleGlow(Corner(p, atP, 1), Corner(q, atQ, 1), Corner(p, atP, -1), colorStep);
    DrawTriangleGlow(Corner(q, atQ, 1), Corner(q, atQ, -1), Corner(p, atP, -1), colorStep);
}

}  // namespace

void G3DLine::Draw(G3DScene& /*scene*/, G3DCamera& camera)
{
    const Vec3 origin = Vec3::FromVec3L(Position - camera.Position).RotateCoarse(camera.ViewMatrix);
    if (IsOutOfView(origin))
        return;

    Vec3 a = EndA;
    Vec3 b = EndB;
    ProjectedVertex p = camera.TransformProject(a, camera.ViewMatrix, origin);
    const ProjectedVertex q = camera.TransformProject(b, camera.ViewMatrix, origin);
    // Moves end A to depth 1/4. With a.z = -1 and b.z = 1, the step is 0.75 / 2 = 0.375 of the way
    // from B, which gives 1 - 2 * 0.375 = 0.25. End B is not moved, so a beam whose B can't be
    // projected is dropped.
    if (b.z > CutDepth && a.z < NearestDepth)
        p = camera.Project(b + (a - b).Scaled(b.z - CutDepth).Quotient(b.z - a.z));

    if (IsDrawable(p) && IsDrawable(q))
        DrawBeam(p, q, Color);
}

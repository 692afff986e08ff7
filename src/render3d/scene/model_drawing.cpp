/*
 * Turns a model into screen triangles. All vertices are projected once and all normals lit once
 * into buffers on the stack, and the faces then pick their corners from these by index. A face
 * that passes the visibility test goes to the rasteriser that fits its flags and the lighting.
 * Faces are not sorted, as the triangles are tested against ZBuffer.
 */
#include "render3d/scene/model_drawing.h"

#include "engine/graphics/color_conversion.h"
#include "render3d/models/model.h"
#include "render3d/raster/triangles.h"
#include "render3d/scene/camera.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace {

using ProjectedVertexBuffer = std::array<ProjectedVertex, MaxModelVertices>;
using VertexLightBuffer = std::array<uint32_t, MaxModelNormals>;
using Corners = std::array<RasterVertex, 3>;

constexpr int32_t AmbientLight = ColorCorrection{}.brightness - 72;
constexpr int32_t FullLight = 255;

// Twice the area in square pixels that a face has to exceed to be worth drawing.
constexpr int32_t SmallestDoubledArea = 5;

// The light comes from the viewer, and falls on both sides of a face alike.
uint32_t LightOf(const Vec3& normal, const Mat3& rotation)
{
    // Row 2 yields the depth component of the turned normal. Dropping its sign lights a face seen
    // from behind like one seen from the front.
    const int64_t facing = std::abs(int64_t{rotation.CoarseRowTimes(2, normal)});
    // The cap matters to LightWord: a level of 300 would spill out of its 8 bits into the next
    // colour.
    const auto level = static_cast<uint32_t>(std::min<int64_t>((facing >> 8) + AmbientLight, FullLight));
    return LightWord(level, level, level);
}

bool IsVisible(const G3DFace& face, const ProjectedVertexBuffer& projected, Fixed nearestCorner)
{
    // This comes before the area, which would mean nothing with an Invalid coordinate in it.
    for (const uint16_t index : face.vertices) {
        const ProjectedVertex& corner = projected[index];
        if (corner.z < nearestCorner || corner.x == ProjectedVertex::Invalid || corner.y == ProjectedVertex::Invalid)
            return false;
    }

    const ProjectedVertex& a = projected[face.vertices[0]];
    const ProjectedVertex& b = projected[face.vertices[1]];
    const ProjectedVertex& c = projected[face.vertices[2]];
    // The sign tells the winding. With b at (0, 0), a at (10, 0) and c at (0, 10) it is 100, and
    // the face shows; with a and c swapped it is -100, and only a double-sided face remains.
    const int32_t doubledArea = (c.y - b.y) * (a.x - b.x) - (c.x - b.x) * (a.y - b.y);
    return (face.flags & G3DFace::DoubleSided) || doubledArea > SmallestDoubledArea;
}

void DrawFace(const G3DFace& face, const Corners& corners, bool lit)
{
    const auto& [a, b, c] = corners;
    if (face.flags & G3DFace::Textured)
        (lit ? DrawTriangleLitTextured : DrawTriangleTextured)(a, b, c, face.texture);
    else
        (lit ? DrawTriangleGouraud : DrawTriangleFlat)(a, b, c, face.color);
}

}  // namespace

void DrawModel(const G3DModel& model, const ModelView& view, const G3DCamera& camera)
{
    // Neither buffer is checked for room: a model may hold at most MaxModelVertices vertices and
    // MaxModelNormals normals.
    ProjectedVertexBuffer projected;
    // The lambda takes a copy because TransformProject overwrites its argument, and the model must
    // stay as it is.
    std::ranges::transform(model.vertices, projected.begin(),
                           [&](Vec3 vertex) { return camera.TransformProject(vertex, view.rotation, view.centre); });

    // Stays unset without lighting, so it may be read only when view.lit is true.
    VertexLightBuffer lights;
    if (view.lit)
        std::ranges::transform(model.normals, lights.begin(), [&](Vec3 n) { return LightOf(n, view.rotation); });

    for (const G3DFace& face : model.faces) {
        if (!IsVisible(face, projected, view.nearestCorner))
            continue;

        Corners corners;
        for (size_t i = 0; i < corners.size(); ++i) {
            const ProjectedVertex& at = projected[face.vertices[i]];
            corners[i] = {at.x, at.y, face.texels[i].u, face.texels[i].v, at.z, view.lit ? lights[face.normals[i]] : 0};
        }
        DrawFace(face, corners, view.lit);
    }
}

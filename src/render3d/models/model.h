#pragma once

#include "engine/base/buffer.h"
#include "engine/graphics/pixel.h"
#include "render3d/maths/vec3.h"
#include "render3d/models/asset_table.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

inline constexpr size_t MaxModelVertices = 1500;
inline constexpr size_t MaxModelNormals = 1500;

struct TexelCoord {
    uint16_t u = 0;
    uint16_t v = 0;
};

// A triangle of a model. The loader has checked its indices.
struct G3DFace {
    enum Flag : uint16_t {
        VertexNormals = 1,
        Textured = 2,
        DoubleSided = 4,
    };

    std::array<uint16_t, 3> vertices{};
    std::array<uint16_t, 3> normals{};  // all the same without VertexNormals
    uint16_t texture = 0;               // index into TextureTable
    uint16_t flags = 0;
    Pixel color = 0;  // for a face that isn't Textured
    std::array<TexelCoord, 3> texels{};
};

// What the collision tests precompute for a face with the corners p0, p1 and p2.
struct CollisionFace {
    Vec3 edge1;  // p2 - p0
    Vec3 edge2;  // p1 - p0
    Vec3 normal;
    Fixed d11 = 0;  // the dot products of the edges
    Fixed d12 = 0;
    Fixed d22 = 0;
    Fixed denominator = 0;
};

// A mesh in its own space, shared by all the objects that are drawn from it. ModelTable owns it.
struct G3DModel : Pooled {
    Buffer<Vec3> vertices;
    Buffer<Vec3> normals;
    Buffer<G3DFace> faces;
    Buffer<CollisionFace> collisionFaces;  // one for each face; empty until an object collides by this model
    Fixed radius = 0;                      // half the diagonal of the box
    Vec3 boxMin;
    Vec3 boxMax;
};

extern AssetTable<G3DModel> ModelTable;

inline constexpr int32_t NoModel = AssetTable<G3DModel>::None;

// The index in ModelTable of a file in the folder of models; NoModel when it is missing or damaged, or a texture is.
int32_t GetModel(std::string_view name);

// Reads a G3DM file from that folder and gets its textures; null on any failure.
std::unique_ptr<G3DModel> LoadModel(std::string_view name);

void FreeModels();

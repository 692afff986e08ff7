/*
 * Gives tests of the 3D renderer a frame in memory, a scene with a camera, and textures and models
 * written as files to the test device. The constructor points the renderer's FrameTarget at the
 * fixture's own pixels and writes the ruled texture, so that models installed later can name it.
 */
#include "tests/render3d/stage.h"

#include "render3d/models/model.h"
#include "tests/support/picture_files.h"

#include <algorithm>

void PrintTo(const Vec3& v, std::ostream* out)
{
    *out << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}

void PrintTo(const Rect& rect, std::ostream* out)
{
    *out << '(' << rect.left << ", " << rect.top << ") to (" << rect.right << ", " << rect.bottom << ')';
}

Stage::Stage()
{
    FrameTarget = frame.data();
    scene.SetCamera(&camera);
    WriteRuledTexture("ruled.bmp", 16);
}

void Stage::Wipe()
{
    std::fill(frame.begin(), frame.end(), 0);
    ZBuffer.fill(FarthestDepth);
}

size_t Stage::PaintedCount() const
{
    return frame.size() - std::ranges::count(frame, 0);
}

void Stage::WriteRuledTexture(const std::string& name, int32_t side) const
{
    std::vector<BmpColor> palette;
    // Entry i is the colour of texel (i % 16, i / 16), the inverse of the index sum below: 37
    // stands for u = 5, v = 2.
    for (int32_t i = 0; i < 256; ++i)
        palette.push_back(ToBmpColor(RuledTexel(i % 16, i / 16)));

    std::vector<uint8_t> indices;
    // Rows go out from the highest v down, so with a side of 16 the first index is 240.
    for (int32_t v = side - 1; v >= 0; --v) {
        for (int32_t u = 0; u < side; ++u)
            indices.push_back(static_cast<uint8_t>(u % 16 + v % 16 * 16));
    }
    device.WriteFile("materials/" + name, WriteBmp8(side, indices, palette));
}

void Stage::WritePattern(const std::string& name, int32_t width, int32_t height,
                         const std::function<Pixel(int32_t x, int32_t y)>& pixelAt) const
{
    std::vector<Pixel> pixels;
    for (int32_t i = 0; i < width * height; ++i)
        pixels.push_back(pixelAt(i % width, i / width));
    WriteImage(device, name, width, pixels);
}

int32_t Stage::Install(const std::string& name, const ModelFile& model) const
{
    // The file must exist before GetModel asks for it by name.
    device.WriteFile("models/" + name, WriteModel(model));
    return GetModel(name);
}

ModelFile SquareModel(Pixel color)
{
    const BmpColor rgb = ToBmpColor(color);
    return {
        .vertices = {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}},
        .normals = {{0, 0, -1}},
        .materials = {{"ruled.bmp", rgb.red, rgb.green, rgb.blue}},
        .faces = {{.vertices = {0, 1, 2}}, {.vertices = {0, 2, 3}}},
    };
}

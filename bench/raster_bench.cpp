/*
 * Scatter makes the same seeded triangles for both sides of a comparison. Raster hands them
 * straight to DrawTriangleLitTextured, while Llvmpipe first turns them into OpenGL's vertex layout
 * and units. Both textures come from TexelAt and ColorOf, and both sides leave a snapshot of their
 * last frame.
 */
#include "bench/figure.h"
#include "engine/base/random.h"
#include "render3d/models/texture.h"
#include "render3d/raster/fills.h"
#include "render3d/raster/render_state.h"
#include "render3d/raster/triangles.h"
#include "tests/support/snapshot.h"
#include "tests/support/test_device.h"
#include "tools/formats/bmp_writer.h"

#include <GL/osmesa.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <numbers>
#include <vector>

// Our rasteriser against Mesa's llvmpipe on one thread. Both clear the view, then draw the same lit, textured and
// depth-tested triangles into 16-bit colours and depths.

namespace {

constexpr int32_t ViewHeight = 512;
constexpr int32_t TextureSide = 128;
constexpr int32_t FarthestUnits = 100;

struct Load {
    const char* name;
    int32_t triangles;
    double area;  // of each, in pixels
};

constexpr Load Small{"small", 5000, 50};
constexpr Load Large{"large", 200, 5000};

// Equilateral triangles, each wholly in view, turned and tilted at random.
std::vector<RasterVertex> Scatter(const Load& load)
{
    // An equilateral triangle with corners at radius r has the area r * r * 3 * sqrt(3) / 4. An
    // area of 50 gives r = 6.2 and a margin of 7, so that no rounded corner leaves the view.
    const double radius = std::sqrt(load.area * 4 / (3 * std::numbers::sqrt3));
    const auto margin = static_cast<int32_t>(radius) + 1;

    // Seeded on each call, or the two rasterisers would draw different triangles.
    SeedRand(1);
    std::vector<RasterVertex> vertices;
    for (int32_t i = 0; i < load.triangles; ++i) {
        const int32_t x = margin + Rand() % (ScreenWidth - 2 * margin);
        const int32_t y = margin + Rand() % (ViewHeight - 2 * margin);
        // Whole units from 2 to 97, which leaves room before FarthestUnits for the tilt that each
        // corner adds.
        const Fixed z = ToFixed(2 + Rand() % (FarthestUnits - 4));
        const double turn = Rand();
        for (int32_t corner = 0; corner < 3; ++corner) {
            const double angle = turn + corner * 2 * std::numbers::pi / 3;
            // From 56 to 255, so it fits a byte. The three channels are equal, and ToPeerVertices
            // needs to read only one.
            const auto level = static_cast<uint32_t>(56 + Rand() % 200);
            vertices.push_back({x + static_cast<int32_t>(std::lround(radius * std::cos(angle))),
                                y + static_cast<int32_t>(std::lround(radius * std::sin(angle))), Rand() % TextureSide,
                                Rand() % TextureSide, z + 2 * Rand(), LightWord(level, level, level)});
        }
    }
    return vertices;
}

uint8_t TexelAt(int32_t index)
{
    // The xor of two numbers below 128 stays below 128, so the doubled value fits a byte. Index
    // 130 is column 2 of row 1: 2 ^ 1 = 3 gives 6.
    return static_cast<uint8_t>(2 * (index % TextureSide ^ index / TextureSide));
}

BmpColor ColorOf(int32_t texel)
{
    return {static_cast<uint8_t>(texel), static_cast<uint8_t>(255 - texel), 200};
}

uint16_t InstallTexture(const TestDevice& device)
{
    std::vector<uint8_t> texels;
    for (int32_t i = 0; i < TextureSide * TextureSide; ++i)
        texels.push_back(TexelAt(i));
    std::vector<BmpColor> palette;
    for (int32_t i = 0; i < 256; ++i)
        palette.push_back(ColorOf(i));

    // The file must be there before GetTexture asks for it by its bare name.
    device.WriteFile("materials/bench.bmp", WriteBmp8(TextureSide, texels, palette));
    return static_cast<uint16_t>(GetTexture("bench.bmp"));
}

void Raster(benchmark::State& state, const Load& load)
{
    const TestDevice device;
    const uint16_t texture = InstallTexture(device);
    const std::vector<RasterVertex> vertices = Scatter(load);
    std::vector<Pixel> frame(ScreenWidth * ViewHeight);
    // The rasteriser draws through these globals, so the frame must live as long as the drawing.
    FrameTarget = frame.data();
    ClipRect = {0, 0, ScreenWidth, ViewHeight};

    for (auto _ : state) {
        // Clearing belongs to each pass: with the depths of the last one left in place, the depth
        // tests would come out differently.
        ClearFrame(0);
        ClearZBuffer();
        for (size_t i = 0; i < vertices.size(); i += 3)
            DrawTriangleLitTextured(vertices[i], vertices[i + 1], vertices[i + 2], texture);
        benchmark::ClobberMemory();
    }
    Snapshot(std::string("raster_") + load.name, frame);
}

// The order and sizes of GL_T2F_C4UB_V3F, 24 bytes without gaps. Any change here must be matched
// in glInterleavedArrays.
struct PeerVertex {
    GLfloat u, v;
    GLubyte color[4];
    GLfloat x, y, z;
};

std::vector<PeerVertex> ToPeerVertices(const std::vector<RasterVertex>& vertices)
{
    std::vector<PeerVertex> converted;
    for (const RasterVertex& v : vertices) {
        const auto level = static_cast<GLubyte>(v.light >> 16);
        // Texture coordinates become fractions, such as 64 / 128 = 0.5. Depth is negated because
        // glOrtho looks down the negative z axis: 5 units away is z = -5.
        const auto over = [](int32_t value, int32_t unit) { return static_cast<GLfloat>(value) / unit; };
        converted.push_back({over(v.u, TextureSide),
                             over(v.v, TextureSide),
                             {level, level, level, 255},
                             over(v.x, 1),
                             over(v.y, 1),
                             over(-v.z, FixedOne)});
    }
    return converted;
}

void SetUpPeer()
{
    std::vector<BmpColor> texels;
    // OpenGL takes the row at v = 0 first, so that coordinate samples the last row of the pattern.
    for (int32_t v = TextureSide - 1; v >= 0; --v) {
        for (int32_t u = 0; u < TextureSide; ++u)
            texels.push_back(ColorOf(TexelAt(v * TextureSide + u)));
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, TextureSide, TextureSide, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    // The default filter wants mipmaps, and without them the texture would count as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_DEPTH_TEST);
    // On by default, it would alter the 16-bit colours.
    glDisable(GL_DITHER);
    glMatrixMode(GL_PROJECTION);
    // One unit is one pixel, and depths from 0 to FarthestUnits are visible.
    glOrtho(0, ScreenWidth, 0, ViewHeight, 0, FarthestUnits);
}

void Llvmpipe(benchmark::State& state, const Load& load)
{
    // Set before the context is created, as Mesa reads them then. Zero threads means that the
    // calling thread does the rasterising, so its CPU time covers the work.
    setenv("GALLIUM_DRIVER", "llvmpipe", true);
    setenv("LP_NUM_THREADS", "0", true);
    std::vector<Pixel> frame(ScreenWidth * ViewHeight);
    const std::unique_ptr<osmesa_context, decltype(&OSMesaDestroyContext)> context(
        OSMesaCreateContextExt(OSMESA_RGB_565, 16, 0, 0, nullptr), OSMesaDestroyContext);
    if (!context || !OSMesaMakeCurrent(context.get(), frame.data(), GL_UNSIGNED_SHORT_5_6_5, ScreenWidth, ViewHeight)) {
        state.SkipWithError("OSMesa has no 16-bit context");
        return;
    }

    SetUpPeer();
    const std::vector<PeerVertex> vertices = ToPeerVertices(Scatter(load));
    glInterleavedArrays(GL_T2F_C4UB_V3F, 0, vertices.data());
    const auto drawFrame = [&] {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
        // Without this the drawing could still be queued when the pass ends, and its time would be
        // missed.
        glFinish();
    };

    drawFrame();  // compiles the shaders
    for (auto _ : state)
        drawFrame();
    Snapshot(std::string("llvmpipe_") + load.name, frame);
}

BENCHMARK_CAPTURE(Raster, small, Small);
BENCHMARK_CAPTURE(Llvmpipe, small, Small);
BENCHMARK_CAPTURE(Raster, large, Large);
BENCHMARK_CAPTURE(Llvmpipe, large, Large);

// The names must be spelt as BENCHMARK_CAPTURE builds them, or the figure gets no value and is not
// printed.
const RatioFigure SmallFigure("raster_small", "Raster/small", "Llvmpipe/small", 0.75);
const RatioFigure LargeFigure("raster_large", "Raster/large", "Llvmpipe/large", 0.75);

}  // namespace

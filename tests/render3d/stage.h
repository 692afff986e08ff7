#pragma once

#include "render3d/maths/vec3l.h"
#include "render3d/raster/render_state.h"
#include "render3d/scene/camera.h"
#include "render3d/scene/scene.h"
#include "tests/support/frames.h"
#include "tests/support/test_device.h"
#include "tests/support/units.h"
#include "tools/formats/bmp_writer.h"
#include "tools/formats/model_writer.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <vector>

void PrintTo(const Vec3& v, std::ostream* out);
void PrintTo(const Rect& rect, std::ostream* out);

// A black frame, and a scene whose camera stands at the origin and looks along +z through the top 512 rows.
class Stage : public testing::Test {
protected:
    Stage();

    Pixel& At(int32_t x, int32_t y) { return frame[y * ScreenWidth + x]; }
    static uint16_t& DepthAt(int32_t x, int32_t y) { return ZBuffer[y * ScreenWidth + x]; }
    DrawTarget Target() { return DrawTarget::Over(frame.data(), ScreenWidth, ScreenHeight); }

    // Makes the frame black and every depth farthest.
    void Wipe();

    // The box around all that is not black, and how many pixels that is.
    Rect Painted() const { return PaintedArea(frame, ScreenWidth); }
    size_t PaintedCount() const;

    // A texture whose texel (u, v) has the palette index u + 16 v, both modulo 16, and whose colours tell the index.
    void WriteRuledTexture(const std::string& name, int32_t side) const;
    static Pixel RuledTexel(int32_t u, int32_t v) { return PackPixel(u % 16 * 2, v % 16 * 4, MaxBlue); }

    void WritePattern(const std::string& name, int32_t width, int32_t height,
                      const std::function<Pixel(int32_t x, int32_t y)>& pixelAt) const;

    // The model may use the texture "ruled.bmp", which is 16 texels wide.
    int32_t Install(const std::string& name, const ModelFile& model) const;

    TestDevice device;
    std::vector<Pixel> frame = std::vector<Pixel>(ScreenWidth * ScreenHeight);
    G3DCamera camera{Rect{0, 0, 480, 512}};
    G3DScene scene;
};

// A square of one colour from -1 to 1 in x and y, facing -z.
ModelFile SquareModel(Pixel color);

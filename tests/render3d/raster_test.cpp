/*
 * Draws triangles and full-area fills straight into the fixture's frame and depth buffer and
 * checks exact pixels. The triangle functions share one signature, so a table of them can go
 * through the same random clipping test. Drawing depends on the global ClipRect and ZBuffer, so a
 * test that draws again wipes first unless it wants the earlier depths. Plasma also moves its
 * global phases with each call, which makes the order of those calls matter.
 */
#include "engine/base/random.h"
#include "render3d/models/texture.h"
#include "render3d/raster/fills.h"
#include "render3d/raster/triangles.h"
#include "tests/render3d/stage.h"

#include <algorithm>
#include <array>

namespace {

using Triangles = Stage;
using Fills = Stage;
using Corners = std::array<RasterVertex, 3>;
using Filler = void (*)(const RasterVertex&, const RasterVertex&, const RasterVertex&, uint16_t);

constexpr Filler Families[] = {DrawTriangleFlat, DrawTriangleGouraud, DrawTriangleTextured, DrawTriangleLitTextured,
                               DrawTriangleGlow};
constexpr uint32_t FullLight = LightWord(255, 255, 255);

void Draw(Filler fill, const Corners& corners, int32_t colorOrTexture)
{
    fill(corners[0], corners[1], corners[2], static_cast<uint16_t>(colorOrTexture));
}

// Its top row runs from x = 10 to 25 or 26, and each row below is a pixel shorter.
Corners Wedge(Fixed z = FixedOne, uint32_t light = FullLight)
{
    // The u coordinate grows by 17 over 16 pixels, so a wrong step along a row shows up as a wrong
    // texel.
    return {{{10, 10, 0, 0, z, light}, {26, 10, 17, 0, z, light}, {10, 26, 0, 16, z, light}}};
}

TEST_F(Triangles, CoverTheSamePixelsInAnyOrderOfCorners)
{
    const Corners bentRight = {{{20, 10}, {36, 18}, {20, 26}}};
    const Corners bentLeft = {{{20, 10}, {4, 18}, {20, 26}}};
    const struct {
        // The right and bottom edges are left out, so triangles that meet do not overlap. The
        // wedge has rows of 16 down to 1, which is 136 pixels. In the second case the top row has
        // no width, which leaves 15 down to 1, or 120.
        Corners corners;
        Rect box;
        size_t count;
    } cases[] = {
        {Wedge(), {10, 10, 26, 26}, 136},          {{{{10, 10}, {10, 26}, {26, 26}}}, {10, 11, 25, 26}, 120},
        {bentRight, {20, 11, 36, 26}, 128},        {bentLeft, {4, 11, 20, 26}, 128},
        {{{{10, 10}, {30, 10}, {20, 10}}}, {}, 0},
    };
    for (const auto& c : cases) {
        // The order has to start sorted, or next_permutation would stop before all six orders were
        // drawn.
        std::array order = {0, 1, 2};
        do {
            Wipe();
            DrawTriangleFlat(c.corners[order[0]], c.corners[order[1]], c.corners[order[2]], Red);
            EXPECT_EQ(Painted(), c.box);
            EXPECT_EQ(PaintedCount(), c.count);
        } while (std::ranges::next_permutation(order).found);
    }
}

TEST_F(Triangles, ShowOnlyWhereStrictlyNearerAndWithinTheDepthRange)
{
    // Depths are stored as z >> 10 in 16 bits, and 1024 units would give 65536, one more than
    // fits.
    Draw(DrawTriangleFlat, Wedge(ToFixed(1024)), Red);
    Draw(DrawTriangleFlat, Wedge(-FixedOne), Red);
    EXPECT_EQ(PaintedCount(), 0u);

    // Adding 1023 leaves the stored depth at 128, so green at exactly 2 units is not nearer and
    // stays hidden. One less than 2 units gives 127 and shows.
    Draw(DrawTriangleFlat, Wedge(ToFixed(2) + 1023), Red);
    Draw(DrawTriangleFlat, Wedge(ToFixed(2)), Green);
    EXPECT_EQ(At(12, 12), Red);
    Draw(DrawTriangleFlat, Wedge(ToFixed(2) - 1), Blue);
    EXPECT_EQ(At(12, 12), Blue);

    Corners slope = Wedge();
    // Over 16 pixels this adds one depth step per column, and the next line two per row. Three
    // columns and five rows from the corner the depth is 64 + 3 + 10 = 77.
    slope[1].z += 16 << 10;
    slope[2].z += 32 << 10;
    Draw(DrawTriangleFlat, slope, Red);
    EXPECT_EQ(DepthAt(13, 15), 64 + 3 + 2 * 5);
}

TEST_F(Triangles, WrapTexturesOfEverySize)
{
    for (int32_t side = 16; side <= 1024; side *= 2) {
        const std::string name = std::to_string(side);
        WriteRuledTexture(name, side);
        Corners corners = Wedge();
        for (RasterVertex& corner : corners) {
            // This starts on the last column and two rows above the top, so both coordinates have
            // to wrap within the first few pixels.
            corner.u += side - 1;
            corner.v -= 2;
        }

        Wipe();
        Draw(DrawTriangleTextured, corners, GetTexture(name));
        EXPECT_EQ(Painted(), (Rect{10, 10, 27, 26}));
        EXPECT_EQ(At(10, 10), RuledTexel(15, 14)) << side;
        // Here u starts at side - 1 and gains 4 * 11.7 / 12 = 3.9, which wraps to 2; v is 5 - 2 =
        // 3.
        EXPECT_EQ(At(14, 15), RuledTexel(2, 3)) << side;  // 11.7 texels over 12 pixels
    }
}

TEST_F(Triangles, AreLitByTheirLevels)
{
    Draw(DrawTriangleGouraud, Wedge(FixedOne, LightWord(255, 128, 64)), White);
    // Each channel is scaled by level / 256 and cut: 31 * 255 / 256 gives 30, 63 * 128 / 256 gives
    // 31 and 31 * 64 / 256 gives 7.
    EXPECT_EQ(At(12, 12), PackPixel(30, 31, 7));

    // Steps are rounded down, so along a wide row a level that is almost 0 runs below it.
    Wipe();
    DrawTriangleGouraud({.light = LightWord(1, 1, 1)}, {.y = 300}, {.x = 400, .y = 299}, White);
    EXPECT_EQ(PaintedCount(), 0u);

    // The texel is (0, 16, 248), brightened to (15, 31, 255), which is (1, 7, 31) in a pixel.
    const std::pair<uint32_t, Pixel> levels[] = {{255, PackPixel(0, 6, 30)}, {135, PackPixel(0, 3, 15)}};
    for (const auto& [level, expected] : levels) {
        Wipe();
        // Only green carries a level, yet blue is lit as well, so this filler takes green as the
        // light for the whole texel. 135 acts like 128: 31 * 128 / 256 gives 15, where 135 itself
        // would give 16.
        Draw(DrawTriangleLitTextured, Wedge(FixedOne, LightWord(0, level, 0)), GetTexture("ruled.bmp"));
        EXPECT_EQ(At(10, 11), expected);
    }
}

TEST_F(Triangles, WithATextureSkipAPairWhoseSecondPixelIsFarNearer)
{
    // From x = 10 the row is drawn in pairs. 13 is the second pixel of its pair, so 12 is lost
    // with it; 16 is the first of its pair, so 17 still appears.
    DepthAt(13, 10) = DepthAt(16, 10) = 1;
    Draw(DrawTriangleTextured, Wedge(ToFixed(10)), GetTexture("ruled.bmp"));
    EXPECT_EQ(At(12, 10), 0);
    EXPECT_EQ(At(14, 10), RuledTexel(3, 0));  // 4 * 17 / 17, but the reciprocal falls just short
    EXPECT_NE(At(17, 10), 0);
}

TEST_F(Triangles, GlowBrightestInTheMiddleAndWriteTheirDepth)
{
    At(10, 11) = White;
    At(10, 12) = PackPixel(4, 8, 30);
    // v runs from 0 to 256 down 16 rows, and the glow peaks at 128, which is row 18.
    const Corners across = {{{.x = 10, .y = 10, .v = 0}, {.x = 20, .y = 10, .v = 0}, {.x = 10, .y = 26, .v = 256}}};
    Draw(DrawTriangleGlow, across, 1);
    EXPECT_EQ(At(10, 10), 7);
    EXPECT_EQ(At(10, 18), 15);
    EXPECT_EQ(At(10, 25), 8);
    EXPECT_EQ(At(10, 11), White);
    // Blue passes its maximum here and stops at it, while green rises by one although the glow
    // colour is pure blue.
    EXPECT_EQ(At(10, 12), PackPixel(4, 9, MaxBlue));

    Wipe();
    Draw(DrawTriangleGlow, Wedge(), 0);
    EXPECT_EQ(PaintedCount(), 0u);
    EXPECT_EQ(DepthAt(12, 12), 64);
}

TEST_F(Triangles, ClippedShowExactlyThatPartOfTheWhole)
{
    const int32_t texture = GetTexture("ruled.bmp");
    const auto between = [](int32_t low, int32_t high) { return low + Rand() % (high - low + 1); };
    for (int32_t round = 0; round < 150; ++round) {
        // Every fourth round reaches far off the screen. With five families in turn, each of them
        // gets such rounds.
        const int32_t reach = round % 4 == 0 ? 16000 : 100;
        Corners corners;
        for (RasterVertex& c : corners) {
            c = {
                between(-reach, 480 + reach),        between(-reach, 640 + reach), Rand(), between(0, 255), Rand() << 9,
                LightWord(between(0, 255), 200, 100)};
        }
        const Filler fill = Families[round % std::size(Families)];
        const int32_t argument = fill == DrawTriangleTextured || fill == DrawTriangleLitTextured ? texture : 0x0843;

        Wipe();
        ClipRect = {0, 0, ScreenWidth, ScreenHeight};
        Draw(fill, corners, argument);
        // The whole picture has to be copied before the next Wipe, since the clipped one is drawn
        // into the same buffers.
        std::vector<Pixel> pixels = frame;
        std::vector<uint16_t> depths(ZBuffer.begin(), ZBuffer.end());

        Wipe();
        ClipRect = {between(0, 240), between(0, 320), between(240, 480), between(320, 640)};
        Draw(fill, corners, argument);
        for (int32_t i = 0; i < ScreenWidth * ScreenHeight; ++i) {
            const bool inside = ClipRect.Contains(i % ScreenWidth, i / ScreenWidth);
            // Outside the clip both buffers must be untouched, not only the visible one.
            if (frame[i] != (inside ? pixels[i] : 0) || ZBuffer[i] != (inside ? depths[i] : FarthestDepth))
                FAIL() << "round " << round << ", pixel " << i;
        }
    }
}

TEST_F(Fills, ClearWholeBlocksOfTheFrameButExactlyTheClipOfTheDepths)
{
    ClipRect = {100, 2, 110, 9};
    ClearFrame(Red);
    EXPECT_EQ(Painted(), (Rect{0, 2, 480, 9}));
    // Rows 2 to 8 hold 7 * 480 = 3360 pixels. Only 8 whole blocks of 384 fit, so the last 288
    // pixels of row 8 stay as they were.
    EXPECT_EQ(PaintedCount(), 8u * 384);

    for (const Rect clip : {Rect{100, 2, 110, 9}, Rect{0, 630, 480, 640}}) {
        ClipRect = clip;
        ZBuffer.fill(0);
        ClearZBuffer();
        EXPECT_EQ(std::ranges::count(ZBuffer, FarthestDepth), clip.Width() * clip.Height());
        EXPECT_EQ(DepthAt(clip.right - 1, clip.bottom - 1), FarthestDepth);
    }
}

TEST_F(Fills, BlendTheGradientInDitheredBlocks)
{
    ClipRect = {16, 8, 16 + 64, 8 + 32};
    // The corners go clockwise from the top left, so red grows to the right and green downwards.
    FillGradient(PackPixel(0, 0, 1), PackPixel(2, 0, 1), PackPixel(2, 1, 1), PackPixel(0, 1, 1));
    EXPECT_EQ(Painted(), ClipRect);

    // The second block of the second row stands at a red of 1/2 and a green of 1/4.
    EXPECT_EQ(At(32, 16), PackPixel(0, 0, 1));
    EXPECT_EQ(At(47, 16), PackPixel(1, 0, 1));
    EXPECT_EQ(At(32, 23), PackPixel(0, 1, 1));
    // Of the four corners of the block, two have the extra red and one the extra green, matching
    // 1/2 and 1/4.
    EXPECT_EQ(At(47, 23), PackPixel(1, 0, 1));
}

TEST_F(Fills, MoveThePlasmaEvenWhenThereIsNoRoomForIt)
{
    ClipRect = {0, 0, 480, 7};
    FillPlasma(0, 0);
    EXPECT_EQ(PaintedCount(), 0u);
    // The phases move on even though a height of 7 has no room for a block of 8 rows.
    EXPECT_EQ(PlasmaPhases, (std::array{2, 1, -1}));

    // Near the origin every wave is at its crest: the colour is (190, 190, 126).
    ClipRect = {0, 0, 20, 15};
    FillPlasma(0, 0);
    EXPECT_EQ(Painted(), (Rect{0, 0, 16, 8}));
    // Red and green add half of one wave and a quarter of another to 96: 96 + 63 + 31 = 190. Blue
    // adds two quarters to 64. The pixels after this one are 8, 12 and 4 brighter, which is the
    // dither.
    EXPECT_EQ(At(0, 0), RgbToPixel(190, 190, 126));
    EXPECT_EQ(At(1, 0), RgbToPixel(198, 198, 134));
    EXPECT_EQ(At(0, 1), RgbToPixel(202, 202, 138));
    EXPECT_EQ(At(1, 1), RgbToPixel(194, 194, 130));

    // Here the six waves stand at -91 and 127, -4 and 3, 0 and -128.
    FillPlasma(512, 1024);
    EXPECT_EQ(At(0, 0), RgbToPixel(96 - 46 + 31, 96 - 2 + 0, 64 + 0 - 32));
}

TEST_F(Fills, AddAnImageWithSaturationWithinTheFrame)
{
    const Pixel image[] = {Red, Red, Red, Red, Red, Red, 0, White, PackPixel(3, 5, 7), PackPixel(30, 62, 0)};
    std::fill_n(frame.begin(), 4, PackPixel(9, 11, 13));
    // At (-1, -1) the first row and column of the 5 by 2 image fall off the frame. What is left is
    // 0, which adds nothing, then white and the two mixed colours.
    BlitAdditive(image, -1, -1, 5, 2);
    EXPECT_EQ(Painted(), (Rect{0, 0, 4, 1}));
    EXPECT_EQ(At(0, 0), PackPixel(9, 11, 13));
    EXPECT_EQ(At(1, 0), White);
    EXPECT_EQ(At(2, 0), PackPixel(10, 14, 20));
    EXPECT_EQ(At(3, 0), PackPixel(MaxRed, MaxGreen, 13));
}

}  // namespace

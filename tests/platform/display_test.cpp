/*
 * Presents a known pattern from a 480 by 640 surface to an in-memory display and compares the
 * display pixel by pixel. Show paints the surface, marks the dirty rectangles in a grid and ends
 * the paint; ShowsOnly then checks that just the expected area arrived. The tests vary the frame
 * buffer layout, the way of reaching it and the amount of dirt. The display keeps its picture
 * between calls of Show, so a test can build on what an earlier call left there.
 */
#include "engine/base/fatal.h"
#include "platform/win32/ce/lxsurface_wince.h"
#include "tests/support/test_device.h"

#include <gtest/gtest.h>

namespace {

constexpr Rect WholeSurface{0, 0, 480, 640};
// A step in x goes back 1280 bytes, a column of 640 pixels, and a step in y goes forward by one
// pixel of two bytes.
constexpr GXDisplayProperties Landscape{480, 640, -1280, 2};

// Never black, and different from its neighbours in both directions.
Pixel PatternAt(int32_t x, int32_t y)
{
    // The remainder is 0 to 65520, so the result is 1 to 65521 and fits 16 bits. A step in x adds
    // 641 and a step in y adds 1.
    return static_cast<Pixel>((x * 641 + y) % 65521 + 1);
}

// A single dirty pixel in the corner of a grid cell, which is enough to get the whole cell of 15
// by 20 pixels copied.
Rect Cell(int32_t column, int32_t row)
{
    return Rect::FromSize(column * 15, row * 20, 1, 1);
}

class Present : public testing::Test {
protected:
    // Presents the pattern from a new surface.
    void Show(const std::vector<Rect>& dirty)
    {
        CSurface surface(480, 640);
        Pixel* pixel = surface.GetPixels();
        for (int32_t y = 0; y < 640; ++y) {
            for (int32_t x = 0; x < 480; ++x)
                *pixel++ = PatternAt(x, y);
        }

        CDirtyGrid grid;
        grid.Reset(WholeSurface);
        for (const Rect& rect : dirty)
            grid.AddRect(rect);
        // EndPaint also empties the grid, as the next line checks.
        surface.EndPaint(grid);
        EXPECT_EQ(grid.CountPixels(), 0u);
    }

    // True if the device shows the pattern in that area and black everywhere else.
    bool ShowsOnly(const Rect& area)
    {
        // Surface and screen coordinates are compared one to one, so a smaller screen must show
        // the top left part unscaled, and a larger one must stay black beyond the surface.
        const GXDisplayProperties layout = display.GetDisplayProperties();
        for (int32_t y = 0; y < layout.cyHeight; ++y) {
            for (int32_t x = 0; x < layout.cxWidth; ++x) {
                if (display.PixelAt(x, y) != (area.Contains(x, y) ? PatternAt(x, y) : 0))
                    return false;
            }
        }
        return true;
    }

    BareDevice device;
    MemoryDisplay& display = device.host.display;
};

TEST_F(Present, ReachesEveryLayoutOfFrameBuffer)
{
    const GXDisplayProperties layouts[] = {
        {480, 640, 2, 960},   {480, 640, 2, 1024},  {480, 640, 2, -960}, {480, 640, -2, 960},
        {480, 640, -2, -960}, {480, 640, 1280, -2}, {480, 640, 4, 1920}, Landscape,
        {240, 320, 2, 480},   {480, 600, 2, 960},   {240, 320, 2, 960},  {600, 800, 2, 1200},
    };
    // Dirty areas grow outwards to whole cells: rows 21 to 59 become 20 to 60, and the corner 226,
    // 301 becomes 225, 300.
    const struct {
        Rect dirty, shown;
    } cases[] = {
        {WholeSurface, WholeSurface},
        {{0, 21, 480, 59}, {0, 20, 480, 60}},
        {{226, 301, 480, 640}, {225, 300, 480, 640}},
    };
    for (const GXDisplayProperties& layout : layouts) {
        for (const auto& c : cases) {
            display.SetLayout(layout);
            Show({c.dirty});
            EXPECT_TRUE(ShowsOnly(c.shown)) << layout.cbxPitch << ", " << layout.cbyPitch << " from " << c.shown.top;
        }
    }
}

TEST_F(Present, ChoosesItsWayToTheFrameBuffer)
{
    constexpr GXDisplayProperties Small{240, 320, -640, 2};
    // The last two cases differ only by a trailing space in the model name. The exact name gets
    // its picture without a GAPI draw, the other one needs a draw.
    const struct {
        bool offersRaw;
        GXDisplayProperties layout;
        std::u16string oemText;
        bool opensGapi;
        int32_t gapiDraws;
    } cases[] = {
        {true, Landscape, u"Compaq iPAQ H3800", false, 0},
        {true, {640, 480, 2, 1280}, u"", true, 1},
        {false, Landscape, u"", true, 1},
        {false, Small, u"Compaq iPAQ H3800", true, 0},
        {false, Small, u"Compaq iPAQ H3800 ", true, 1},
    };
    for (const auto& c : cases) {
        // Clears the open flag, the draw counts and the picture of the previous case.
        display = {};
        display.SetLayout(c.layout);
        display.offersRawFrameBuffer = c.offersRaw;
        display.fixedAddress = 0xAC0755A0;
        device.host.system.oemText = c.oemText;

        Show({WholeSurface});
        EXPECT_TRUE(ShowsOnly(WholeSurface));
        EXPECT_EQ(display.gapiOpen, c.opensGapi);
        EXPECT_EQ(display.drawsBegun, c.gapiDraws);
        EXPECT_EQ(display.drawsEnded, c.gapiDraws);
    }
}

TEST_F(Present, ACleanFrameCopiesNothingButStillBeginsAndEnds)
{
    display.offersRawFrameBuffer = false;
    Show({});
    EXPECT_TRUE(ShowsOnly({}));
    EXPECT_EQ(display.drawsEnded, 1);
    EXPECT_EQ(display.framesShown, 0);
}

TEST_F(Present, MoreThanAThirdOfTheCellsMakeAWholeFrame)
{
    std::vector<Rect> dirty;
    // The surface has 32 by 32 cells, 1024 in all. 341 cells are just below a third, and 31
    // columns by 11 rows form one block.
    for (int32_t i = 0; i < 341; ++i)
        dirty.push_back(Cell(i % 31, i / 31));
    Show(dirty);
    EXPECT_TRUE(ShowsOnly({0, 0, 31 * 15, 11 * 20}));

    // 342 times 3 is 1026, which exceeds 1024.
    dirty.push_back(Cell(0, 11));
    Show(dirty);
    EXPECT_TRUE(ShowsOnly(WholeSurface));
}

TEST_F(Present, MoreThan30RectanglesMakeAWholeFrame)
{
    std::vector<Rect> dirty;
    // Cells on the diagonal touch only at their corners, so they cannot be joined into larger
    // rectangles, and they stay far below a third of the grid.
    for (int32_t i = 0; i < 30; ++i)
        dirty.push_back(Cell(i, i));
    Show(dirty);
    EXPECT_EQ(display.PixelAt(479, 0), 0);

    dirty.push_back(Cell(30, 30));
    Show(dirty);
    EXPECT_TRUE(ShowsOnly(WholeSurface));
}

TEST_F(Present, AMissingFrameBufferIsFatal)
{
    display.offersRawFrameBuffer = false;
    display.beginDrawFails = true;
    EXPECT_THROW(Show({}), FatalExit);
    EXPECT_TRUE(
        device.host.dialogs.boxes.at(0).text.ends_with("\n\nException in EndPaint\n\n\n\nexiting application."));
}

}  // namespace

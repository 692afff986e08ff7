/*
 * Marks rectangles in a CDirtyGrid and checks the rectangles and the pixel count it gives back.
 * Reset sets the extent, AddRect marks the cells touched, and GetRects joins them into rectangles
 * cut to a bound. A screen of 480 by 640 has cells of 15 by 20.
 */
#include "engine/graphics/dirty_grid.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr Rect WholeScreen{0, 0, 480, 640};

std::vector<Rect> DirtyRects(const CDirtyGrid& grid, const Rect& bound = WholeScreen)
{
    RectArray rects;
    grid.GetRects(rects, bound);
    return {rects.begin(), rects.end()};
}

TEST(DirtyGrid, GivesBackTheCellsThatWereTouched)
{
    // Right and bottom edges count as touched, so a rectangle ending at 15, 20 takes four cells,
    // but an empty one takes none. Neighbours in a row join first, and a row joins the one
    // directly above only if both are equal.
    const struct {
        const char* what;
        std::vector<Rect> marked;
        std::vector<Rect> expected;
    } cases[] = {
        {"inside one cell", {{0, 0, 14, 19}}, {{0, 0, 15, 20}}},
        {"ending on a boundary", {{0, 0, 15, 20}}, {{0, 0, 30, 40}}},
        {"over the top left", {{-50, -50, 5, 5}}, {{0, 0, 15, 20}}},
        {"over the bottom right", {{470, 630, 900, 900}}, {{465, 620, 480, 640}}},
        {"outside or empty", {{480, 0, 500, 10}, {-9, -9, 0, 0}, {20, 20, 20, 90}}, {}},
        {"a whole column", {{46, 0, 50, 640}}, {{45, 0, 60, 640}}},
        {"everything", {WholeScreen}, {WholeScreen}},
        {"two stretches", {{61, 1, 62, 21}, {1, 1, 2, 21}}, {{0, 0, 15, 40}, {60, 0, 75, 40}}},
        {"equal rows apart", {{1, 1, 2, 41}, {16, 21, 17, 22}}, {{0, 0, 15, 20}, {0, 20, 30, 40}, {0, 40, 15, 60}}},
    };
    for (const auto& c : cases) {
        CDirtyGrid grid;
        grid.Reset(WholeScreen);
        for (const Rect& rect : c.marked)
            grid.AddRect(rect);

        uint32_t pixels = 0;
        for (const Rect& rect : c.expected)
            pixels += rect.Width() * rect.Height();
        EXPECT_EQ(DirtyRects(grid), c.expected) << c.what;
        EXPECT_EQ(grid.CountPixels(), pixels) << c.what;
    }
}

TEST(DirtyGrid, CellsBeyondTheBoundAreCutOrEmpty)
{
    constexpr Rect Extent{0, 0, 70, 70};  // cells of 3 x 3 reach to 96
    CDirtyGrid grid;
    grid.Reset(Extent);
    grid.AddRect({67, 0, 71, 1});
    grid.AddRect({90, 0, 91, 1});
    // The cell from 90 to 93 is marked but lies wholly past 70, so it comes back as an empty
    // rectangle.
    EXPECT_EQ(DirtyRects(grid, Extent), (std::vector<Rect>{{66, 0, 70, 3}, {}}));

    grid.Reset({});
    grid.AddRect(Extent);
    EXPECT_TRUE(DirtyRects(grid).empty());
}

}  // namespace

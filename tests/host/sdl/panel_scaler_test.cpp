/*
 * Scales a picture of 2 x 2 pixels to three sizes and compares the top and the middle row. At size
 * 3 the middle pixel is half red, half green, hence 0x7F7F00; at 2 and 4 the edges fall between
 * pixels.
 */
#include "host/sdl/panel_scaler.h"

#include <gtest/gtest.h>

namespace {

TEST(PanelScaler, MixesOnlyWhereAnEdgeRunsThroughAPixel)
{
    constexpr uint16_t RedGreenOverBlueWhite[] = {0xF800, 0x07E0, 0x001F, 0xFFFF};
    const struct {
        int32_t size;
        std::vector<uint32_t> top, middle;
    } cases[] = {
        {2, {0xFF0000, 0x00FF00}, {0x0000FF, 0xFFFFFF}},
        {3, {0xFF0000, 0x7F7F00, 0x00FF00}, {0x7F007F, 0x7F7F7F, 0x7FFF7F}},
        {4, {0xFF0000, 0xFF0000, 0x00FF00, 0x00FF00}, {0x0000FF, 0x0000FF, 0xFFFFFF, 0xFFFFFF}},
    };
    for (const auto& c : cases) {
        PanelScaler scaler(2, 2, c.size, c.size);
        scaler.Begin(RedGreenOverBlueWhite);
        EXPECT_TRUE(std::ranges::equal(scaler.Row(0), c.top)) << c.size;
        EXPECT_TRUE(std::ranges::equal(scaler.Row(c.size / 2), c.middle)) << c.size;
    }
}

}  // namespace

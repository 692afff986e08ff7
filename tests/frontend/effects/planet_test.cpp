#include "engine/graphics/draw_target.h"
#include "frontend/effects/planet_layer.h"
#include "tests/support/test_device.h"

#include <gtest/gtest.h>

namespace {

constexpr Pixel Unpainted = 0x1234;
constexpr Point Centre{ScreenWidth / 2, ScreenHeight / 2};

// Its pixels tell the low bytes of their coordinates.
ImageRef MakeGrid()
{
    auto image = std::make_shared<CImage>(512, 512);
    for (int32_t y = 0; y < 512; ++y) {
        for (int32_t x = 0; x < 512; ++x)
            image->At(x, y) = static_cast<Pixel>(y << 8 | (x & 0xFF));
    }
    return image;
}

class Planet : public testing::Test {
protected:
    Planet() { planet.SetSize(ScreenWidth, ScreenHeight); }

    void Draw() { planet.Draw(DrawTarget::Over(frame.data(), ScreenWidth, ScreenHeight)); }

    void Show(ImageRef texture, int32_t size)
    {
        planet.SetTexture(std::move(texture));
        for (planet.StartGrow(); size > 0; --size)
            planet.GrowStep();
        Draw();
        Draw();
    }

    Pixel At(int32_t dx, int32_t dy) const { return frame[(Centre.y + dy) * ScreenWidth + Centre.x + dx]; }
    bool IsAllBlack() const { return std::ranges::count(frame, 0) == std::ssize(frame); }

    TestDevice device;
    SKPlanetLayer planet;
    std::vector<Pixel> frame = std::vector<Pixel>(ScreenWidth * ScreenHeight, Unpainted);
};

TEST_F(Planet, PaintsOddAndEvenRowsInTurnAndStartsBlack)
{
    planet.SetTexture(MakeGrid());
    Draw();
    EXPECT_EQ(At(7, 1), 0);
    EXPECT_EQ(At(7, 0), Unpainted);
    Draw();
    EXPECT_TRUE(IsAllBlack());
}

TEST_F(Planet, ShowsTheMiddleOfItsTextureTrueWhenGrown)
{
    Show(MakeGrid(), 160);
    EXPECT_EQ(At(0, 0), 0x0000);
    EXPECT_EQ(At(101, 33), 33 << 8 | 101);
    EXPECT_EQ(At(-1, -2), 0xFEFF);
}

TEST_F(Planet, IsADiscWithAFadingRimWhileItGrows)
{
    // At size 64 the light is 63 less an eighth of the distance, which is 256 for 120 pixels.
    Show(std::make_shared<CImage>(512, 512, White), 64);
    EXPECT_EQ(At(0, 110), White);
    EXPECT_EQ(At(178, 0), PackPixel(15, 31, 15));
    EXPECT_EQ(At(0, -240), 0);
}

TEST_F(Planet, PushesItsTextureAlongTheRadiusAndDoublesPixelsWhileSmall)
{
    // At size 48 the texture is scaled by 352 / 512, so 62 pixels are 42 texels. They lie at distance 132, which is
    // wave 253: a sine of 343 degrees times a ramp of 20, or -5. The light there is 31.
    Show(MakeGrid(), 48);
    EXPECT_EQ(At(0, 62), Blend((42 - 4) << 8, 0, 31));
    EXPECT_EQ(At(1, 62), At(0, 62));
}

TEST_F(Planet, StaysBlackWithATextureOfAnotherSize)
{
    Show(std::make_shared<CImage>(512, 16, White), 160);
    EXPECT_TRUE(IsAllBlack());
}

}  // namespace

/*
 * Draws a sprite layer into a small picture in memory and checks pixels, redraw counts and hits.
 * The fixture stacks that layer over a plain ground layer in one group, and a shared grid gathers
 * the cells that changes make dirty. Render draws the group, counts the grid and empties it, so
 * each count covers just the changes since the render before. The constructor renders once, so a
 * test starts with nothing dirty.
 */
#include "engine/graphics/draw_target.h"
#include "engine/graphics/layer_group.h"
#include "engine/graphics/sprite_layer.h"
#include "tests/support/picture_files.h"
#include "tests/support/test_device.h"
#include "tools/formats/bmp_writer.h"

#include <gtest/gtest.h>

#include <random>

namespace {

class SpriteLayer : public testing::Test {
protected:
    static constexpr int32_t Side = 128;
    static constexpr Rect Whole{0, 0, Side, Side};
    static constexpr Pixel Ground = 0x2104;

    SpriteLayer()
    {
        WriteImage(device, "ground.bmp", Side, Side, Ground);
        WriteSprite(device, "box.spr", 20, 20, 4);
        WriteSprite(device, "bar.spr", 50, 6, 4);
        screenGrid.Reset(Whole);
        // The group takes the ground layer over through its unique_ptr; the layer under test goes
        // in by reference, so a test can take it out and add it again.
        group.AddLayerFull(std::make_unique<CSpriteLayer>(), 0)->CreateBitmapSprite(u"ground.bmp", 0, 0, 0);
        group.AddLayerFull(layer, 1);
        Render();
    }

    // Returns how many pixels were drawn again.
    uint32_t Render()
    {
        group.Render(DrawTarget::Over(picture.data(), Side, Side));
        group.ResetRegion();
        const uint32_t redrawn = screenGrid.CountPixels();
        screenGrid.Reset(Whole);
        return redrawn;
    }

    Pixel At(int32_t x, int32_t y) const { return picture[y * Side + x]; }

    TestDevice device;
    std::vector<Pixel> picture = std::vector<Pixel>(Side * Side);
    CDirtyGrid screenGrid;
    CLayerGroup group{Whole, &screenGrid};
    CSpriteLayer layer;
};

// The sprites are of one colour: a zoomed pattern may shift by a source pixel with the left edge of the clip.
TEST_F(SpriteLayer, DrawsThroughDirtyCellsWhatAFullRedrawWould)
{
    // The default seed gives the same changes on every run, so a failing frame can be reproduced.
    std::mt19937 random;
    const auto below = [&](int32_t limit) { return static_cast<int32_t>(random() % limit); };
    const auto somewhere = [&] { return Point{below(Side + 40) - 20, below(Side + 40) - 20}; };
    constexpr BlitFlags Styles[] = {0,
                                    ALPHA_LAYER | ALPHA_AUTO,
                                    BLT_DARKEN | GRAB_CENTER,
                                    RZ_ROTOZOOMED,
                                    RZ_ZOOMED | GRAB_RIGHT,
                                    RZ_HQZOOMED | GRAB_CENTER};
    layer.SetPosition(7, 9);

    for (int frame = 0; frame < 400; ++frame) {
        for (int changes = below(4); changes >= 0; --changes) {
            const Point point = somewhere();
            const int32_t count = layer.GetSprites().Count();
            CSprite* sprite = count > 0 ? &layer.GetSprites().At(below(count)) : nullptr;
            const int32_t n = below(360);
            // An empty layer has no sprite to pick, so case 0 adds one; the cases that use the
            // pointer are reached only when it is set.
            switch (sprite ? below(12) : 0) {
            case 0:
            case 1:
                layer.CreateSprite(n % 5 < 2 ? u"box.spr" : u"bar.spr", point.x, point.y, n % 7, n % 4, Styles[n % 6]);
                break;
            case 2: sprite->SetPosition(point.x, point.y); break;
            case 3: sprite->SetPosition(SPRITE_POS_KEEP, SPRITE_POS_KEEP, n % 7 - 1); break;
            case 4: sprite->SetAngle(ToFixed(n)); break;
            case 5: sprite->SetZoom(n * 8); break;
            case 6: sprite->SetFrame(n % 4); break;
            case 7: sprite->SetVisible(n % 3 != 0); break;
            case 8: layer.SetAlpha(n % 33); break;
            case 9: layer.DeleteSprite(sprite); break;
            case 10: layer.AddSprite(layer.RemoveSprite(sprite), point.x, point.y, 3); break;
            default:
                if (n < 20)
                    layer.DeleteAllSprites();
                else if (n < 100)
                    layer.SetOrigin(n % 9, n % 11);
            }
        }
        Render();
        // Keep the picture made through dirty cells. InvalidateAll then has the same scene drawn
        // in full, so a cell that a change failed to mark shows up as a difference.
        const auto retained = picture;
        group.InvalidateAll();
        Render();
        ASSERT_TRUE(picture == retained) << "frame " << frame;
    }
}

TEST_F(SpriteLayer, RedrawsOnlyWhereASpriteWasAndIs)
{
    CSprite* sprite = layer.CreateSprite(u"box.spr", 1, 1, 0);
    const uint32_t onePlace = Render();
    // The box covers 1 to 20 on both axes, which the dirty cells round out to 0 to 23.
    EXPECT_EQ(onePlace, 24u * 24);

    sprite->SetPosition(1, 1, 0);
    sprite->SetAlpha(32);
    EXPECT_EQ(Render(), 0u);

    // No render comes between the two moves, so (41, 41) is never drawn and costs nothing. Only
    // the first place and the last, (81, 41), are redrawn.
    sprite->SetPosition(41, 41);
    sprite->SetPosition(81, SPRITE_POS_KEEP);
    EXPECT_EQ(Render(), 2 * onePlace);
}

TEST_F(SpriteLayer, ShowsAgainWhenItReturnsToTheSamePlace)
{
    layer.CreateSprite(u"box.spr", 0, 0, 0);
    Render();
    group.DeleteLayer(layer);
    Render();
    ASSERT_EQ(At(5, 5), Ground);

    group.AddLayerFull(layer, 1);
    Render();
    EXPECT_EQ(At(5, 5), FrameColor(0));
}

TEST_F(SpriteLayer, StacksAndFindsSpritesByUnsignedZ)
{
    // As unsigned, -1 is the highest z, so this box covers the others where they meet. Of the two
    // at z 5 the one added later lies on top.
    CSprite* top = layer.CreateSprite(u"box.spr", 0, 0, -1, 1, SPRITE_HIT_RECT);
    CSprite* earlier = layer.CreateSprite(u"box.spr", 10, 0, 5, 2, SPRITE_HIT_RECT);
    CSprite* later = layer.CreateSprite(u"box.spr", 10, 0, 5, 3, SPRITE_HIT_RECT);
    CSprite* round = layer.CreateSprite(u"box.spr", 100, 100, 0, 0, SPRITE_HIT_RADIUS);
    Render();
    EXPECT_EQ(At(15, 5), FrameColor(1));
    EXPECT_EQ(At(25, 5), FrameColor(3));
    EXPECT_EQ(layer.FindSpriteAt(15, 5), top);
    EXPECT_EQ(layer.FindSpriteAt(15, 5, top), later);
    // The radius is measured from the sprite's position, not from the middle of its picture: (90,
    // 109) has a squared distance of 181 from (100, 100) and hits, while (110, 110) has 200 and
    // misses.
    EXPECT_EQ(layer.FindSpriteAt(90, 109), round);
    EXPECT_EQ(layer.FindSpriteAt(110, 110), nullptr);

    earlier->SetPosition(SPRITE_POS_KEEP, SPRITE_POS_KEEP, 6);
    EXPECT_EQ(layer.FindSpriteAt(25, 5), earlier);
}

TEST_F(SpriteLayer, BlendsByItsOwnAlphaAndByAlphaPlanes)
{
    const BmpColor halfClear[] = {{255, 255, 255, 0}, {255, 255, 255, 255}};
    device.WriteFile("glass.bmp", WriteBmp32(2, halfClear));
    layer.CreateBitmapSprite(u"glass.bmp", 0, 0, 0);
    layer.CreateSprite(u"box.spr", 20, 0, 0, 0, ALPHA_LAYER | ALPHA_AUTO);
    layer.CreateSprite(u"box.spr", 40, 0, 0, 0, ALPHA_LAYER);
    // The layer's alpha of 0 hides the box with ALPHA_AUTO, but the one with ALPHA_LAYER alone
    // stays solid, and the bitmap follows its own alpha plane.
    layer.SetAlpha(0);
    Render();
    EXPECT_EQ((std::vector{At(0, 0), At(1, 0), At(20, 0), At(40, 0)}),
              (std::vector<Pixel>{Ground, 0xFFFF, Ground, FrameColor(0)}));
}

TEST_F(SpriteLayer, DrawsAnUnturnedCentredSpriteWhole)
{
    layer.CreateSprite(u"box.spr", 20, 20, 0, 0, RZ_ROTOZOOMED | GRAB_CENTER);
    layer.CreateSprite(u"box.spr", 60, 20, 0, 0, RZ_ROTOZOOMED);
    Render();
    EXPECT_EQ(At(10, 10), FrameColor(0));
    EXPECT_EQ(At(50, 10), Ground) << "the rotating blitter leaves out the first row and column";
}

}  // namespace

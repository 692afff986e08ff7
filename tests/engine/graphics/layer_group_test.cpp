/*
 * Draws frames of a CLayerGroup on a canvas in memory and checks both the pixels and the damage
 * marked in screenGrid. Changes to layers mark cells there; DrawFrame renders the group and then
 * clears the group's region and the grid, so ScreenDamage has to be read before the next frame.
 * SolidLayer records what it drew and how often it was updated, which shows how much work a frame
 * did.
 */
#include "engine/graphics/fade_layer.h"
#include "engine/graphics/layer_group.h"
#include "tests/support/sample_app.h"

#include <gtest/gtest.h>

namespace {

using Rects = std::vector<Rect>;

class Layers : public testing::Test {
protected:
    Layers() { screenGrid.Reset(target.clip); }

    void DrawFrame(CLayerGroup& shown)
    {
        shown.Render(target);
        shown.ResetRegion();
        screenGrid.Reset(target.clip);
    }

    Rects ScreenDamage() const
    {
        RectArray rects;
        screenGrid.GetRects(rects, target.clip);
        return {rects.begin(), rects.end()};
    }

    // target points into pixels, and group takes target's clip, so this order of declaration is
    // needed. Resizing pixels would leave target pointing at freed memory.
    std::vector<Pixel> pixels = std::vector<Pixel>(ScreenWidth * ScreenHeight);
    DrawTarget target = DrawTarget::Over(pixels.data(), ScreenWidth, ScreenHeight);
    CDirtyGrid screenGrid;
    CLayerGroup group{target.clip, &screenGrid};
};

TEST_F(Layers, StackByUnsignedZAndThenByInsertion)
{
    SolidLayer top(1), earlier(2), later(3), bottom(4);
    // As an unsigned value, -1 is the highest z. The widths 1, 2, 3 and full let each layer show
    // in the first four pixels.
    group.AddLayer(top, 0, 0, 1, 1, -1);
    group.AddLayer(earlier, 0, 0, 3, 1, 5);
    group.AddLayer(later, 0, 0, 2, 1, 5);
    group.AddLayerFull(bottom, 0);
    DrawFrame(group);
    EXPECT_EQ(std::vector(pixels.begin(), pixels.begin() + 4), (std::vector<Pixel>{1, 3, 2, 4}));
}

TEST_F(Layers, AMoveRedrawsTheOldAndTheNewPlaceAndNothingElse)
{
    SolidLayer backdrop(1), mover(2), neighbour(3);
    group.AddLayerFull(backdrop, 0);
    group.AddLayer(mover, 2, 2, 5, 5, 1);
    group.AddLayer(neighbour, 15, 0, 10, 10, 1);
    DrawFrame(group);
    backdrop.drawn = neighbour.drawn = {};

    mover.SetPosition(2, 2);
    DrawFrame(group);
    // Setting the same position marks nothing, yet the frame still updates the layers.
    EXPECT_EQ(backdrop.drawn, Rects{});
    EXPECT_EQ(backdrop.updates, 2);

    mover.SetPosition(152, 202);
    // The neighbour starts at x 15, where the next cell begins, so the damage left by the mover at
    // 2 does not reach it.
    const Rects cells{{0, 0, 15, 20}, {150, 200, 165, 220}};
    EXPECT_EQ(ScreenDamage(), cells);
    DrawFrame(group);
    EXPECT_EQ(backdrop.drawn, cells);
    EXPECT_EQ(neighbour.drawn, Rects{});
    EXPECT_EQ(*target.At(2, 2), 1);
    EXPECT_EQ(*target.At(152, 202), 2);
}

TEST_F(Layers, AHiddenLayerUncoversWhatIsBelowAndIsLeftAlone)
{
    SolidLayer backdrop(1), cover(2);
    group.AddLayerFull(backdrop, 0);
    group.AddLayerFull(cover, 1);
    DrawFrame(group);

    cover.SetVisible(false);
    DrawFrame(group);
    EXPECT_EQ(pixels[0], 1);
    EXPECT_EQ(cover.updates, 1);

    cover.SetVisible(false);
    EXPECT_EQ(ScreenDamage(), Rects{});
}

TEST_F(Layers, FollowTheGroupOnlyAsTheirFlagsSay)
{
    SolidLayer plain(1, 0), sized(2, LAYER_SIZED_BY_GROUP), scrolled(3, LAYER_ORIGIN_FOLLOWS_SCROLL);
    group.SetScroll(1, 2);
    for (CLayer* layer : {&plain, &sized, &scrolled})
        group.AddLayerFull(*layer, 0);
    EXPECT_EQ(scrolled.GetOriginY(), 2);

    group.SetSize(100, 200);
    // Gives the layer an area that could be damaged. The scroll below still marks nothing, because
    // the layer lacks LAYER_INVALIDATE_ON_ORIGIN.
    scrolled.SetSize(10, 10);
    DrawFrame(group);
    group.SetScroll(7, 8);
    EXPECT_EQ(plain.GetRect(), Rect{});
    EXPECT_EQ(sized.GetRect(), (Rect{0, 0, 100, 200}));
    EXPECT_EQ(sized.GetOriginX(), 0);
    EXPECT_EQ(scrolled.GetOriginX(), 7);
    EXPECT_EQ(ScreenDamage(), Rects{});

    SolidLayer sensitive(4, LAYER_INVALIDATE_ON_ORIGIN | LAYER_SIZED_BY_GROUP);
    group.AddLayer(sensitive, 0, 0, 5, 5, 0);
    DrawFrame(group);
    sensitive.SetOrigin(1, 1);
    EXPECT_EQ(ScreenDamage(), (Rects{{0, 0, 15, 20}}));
}

TEST_F(Layers, AGroupAwayFromTheCornerIsShiftedAndStaysOnTheScreen)
{
    // From 451, 621 to the screen's corner there are 29 by 19 pixels. Damage is widened to whole
    // cells from 450, 620, but drawing is cut to the group, and the layer sees coordinates that
    // start at the group's corner.
    CLayerGroup corner(Rect::FromSize(451, 621, 100, 100), &screenGrid);
    const SolidLayer* layer = corner.AddLayerFull(std::make_unique<SolidLayer>(9), 0);
    EXPECT_EQ(ScreenDamage(), (Rects{{450, 620, 480, 640}}));

    DrawFrame(corner);
    EXPECT_EQ(layer->drawn, (Rects{{0, 0, 29, 19}}));
    EXPECT_EQ(std::count(pixels.begin(), pixels.end(), 9), 29 * 19);
    EXPECT_EQ(*target.At(451, 621), 9);
}

TEST_F(Layers, OwnedAndBorrowedLayersCanGoInAnyOrder)
{
    const size_t blocks = MemBlocksInUse();
    {
        SolidLayer survivor(1);
        auto own = std::make_unique<CLayerGroup>(target.clip, &screenGrid);
        own->AddLayerFull(survivor, 0);
        own->AddLayerFull(std::make_unique<SolidLayer>(2), 1);
        SolidLayer* removed = own->AddLayerFull(std::make_unique<SolidLayer>(3), 2);
        SolidLayer* deleted = own->AddLayerFull(std::make_unique<SolidLayer>(4), 3);
        {
            // Destroyed while the group still lists it, this layer has to leave the group by
            // itself, or the group would go on using a dead object.
            SolidLayer shortLived(5);
            own->AddLayerFull(shortLived, 4);
            DrawFrame(*own);
        }

        // Removing an owned layer hands it back to the caller, so the group can no longer delete
        // it.
        const std::unique_ptr<CLayer> handedBack = own->RemoveLayer(*removed);
        EXPECT_EQ(handedBack.get(), removed);
        EXPECT_FALSE(own->DeleteLayer(*removed));
        EXPECT_EQ(ScreenDamage(), Rects{});

        EXPECT_TRUE(own->DeleteLayer(*deleted));
        DrawFrame(*own);
        EXPECT_EQ(pixels.back(), 2);

        own.reset();
        EXPECT_EQ(survivor.GetGroup(), nullptr);
    }
    // Compared after the block has closed, when handedBack and survivor are gone as well.
    EXPECT_EQ(MemBlocksInUse(), blocks);
}

TEST_F(Layers, TheFadeTintsWhatIsBelowAfreshAtEachLevel)
{
    // Levels are held to 0 to 32. At level 1 toward black a channel keeps 31/32, so 31 becomes 30
    // and 63 becomes 61. Level 16 comes twice in a row to show that a frame does not tint the last
    // result again.
    const struct {
        Pixel under, color;
        int32_t level;
        Pixel expected;
    } cases[] = {
        {0x1234, 0xF800, 0, 0x1234},  {0xFFFF, 0, 1, 0xF7BE},       {0xFFFF, 0, 16, 0x7BEF},
        {0xFFFF, 0, 16, 0x7BEF},      {0xFFFF, 0, 32, 0x0000},      {0x0000, 0xF800, 16, 0x7800},
        {0x07FF, 0xF800, 32, 0xF800}, {0x07FF, 0xF800, 99, 0xF800}, {0x07FF, 0xF800, -5, 0x07FF},
    };
    SolidLayer backdrop(0);
    CFadeLayer fade;
    group.AddLayerFull(backdrop, 0);
    group.AddLayerFull(fade, 1);
    for (const auto& c : cases) {
        backdrop.color = c.under;
        if (c.color != fade.GetColor())
            fade.SetColor(c.color);
        fade.SetLevel(c.level);
        DrawFrame(group);
        EXPECT_EQ(std::count(pixels.begin(), pixels.end(), c.expected), std::ssize(pixels)) << c.level;
    }
}

}  // namespace

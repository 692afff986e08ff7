/*
 * Ticks the menu widgets by hand and reads the result off their sprites in a layer, with a font
 * and pictures made for the test. No page is opened and no game runs.
 */
#include "engine/graphics/font.h"
#include "engine/graphics/sprite_layer.h"
#include "frontend/widgets/layout_section.h"
#include "frontend/widgets/row_menu.h"
#include "tests/support/picture_files.h"
#include "tests/support/test_device.h"

#include <gtest/gtest.h>

namespace {

class Widgets : public testing::Test {
protected:
    Widgets()
    {
        WriteFont(device, "test");
        font.Load(u"test");
        WriteSprite(device, "ui/selection.spr", 100, 10);
        WriteSprite(device, "ui/menu_arrow.spr", 5, 10);
    }

    // Widths tell the sprites apart: 100 is the bar and 5 the arrow, as the constructor writes
    // them. A sprite of the given width must already be in the layer.
    const CSprite& SpriteOfWidth(int32_t width) const
    {
        const auto matches = [width](const auto& entry) { return entry.item->GetWidth() == width; };
        return *std::ranges::find_if(layer.GetSprites(), matches)->item;
    }

    TestDevice device;
    CFont font;
    CSpriteLayer layer;
};

TEST_F(Widgets, ALabelTypesAfterItsDelayAndAgainAfterAReset)
{
    {
        SKTypeLabel label(layer, font, u"Fly", {10, 20}, 0, -2);
        EXPECT_EQ(ReadText(label.GetSprite()), "Fly");

        for (int32_t round = 0; round < 2; ++round) {
            // The start of -2 costs two empty ticks, so the first letter comes with the third and
            // the word is whole after the fifth.
            for (const char* expected : {"", "", "F", "Fl", "Fly", "Fly"}) {
                label.Tick();
                EXPECT_EQ(ReadText(label.GetSprite()), expected);
            }
            label.Reset();
            EXPECT_EQ(ReadText(label.GetSprite()), "");
        }
        EXPECT_EQ(layer.GetSprites().Count(), 1);
    }
    // The inner block has ended the label's life, and its sprite must have left the layer with it.
    EXPECT_TRUE(layer.GetSprites().IsEmpty());
}

TEST_F(Widgets, ALabelDoesNotTypeTheEndOfALongerTextAgain)
{
    SKTypeLabel label(layer, font, u"A", {}, 0);
    label.Tick();
    label.SetText(u"Longer");
    label.Tick();
    EXPECT_EQ(ReadText(label.GetSprite()), "Longer");
}

TEST_F(Widgets, TheBarRestsNearATargetThatItsStepsCannotReach)
{
    SelectionBar bar(layer, 100, 8);
    bar.SetTarget(120);
    // From 116 the next step of 8 would pass 120, so the bar stays 4 short instead of swinging
    // around the target.
    for (const int32_t expected : {108, 116, 116}) {
        bar.Tick();
        EXPECT_EQ(bar.GetY(), expected);
    }
}

TEST_F(Widgets, ARowMenuGlidesBetweenRowsAndJumpsAroundItsEnds)
{
    device.WriteFile("ui/menu_layout.ini", "[A]\na_butt_x=9\na_butt_y=203\na_butt_dy=20\na_sel_dy=10\na_arrow_x=2\n");
    RowMenu menu(layer, LayoutSection("A"), "a");
    for (const char16_t* text : {u"a", u"b", u"c"})
        menu.AddRow(font, text, 0);
    const CSprite& bar = SpriteOfWidth(100);
    const CSprite& arrow = SpriteOfWidth(5);

    // Between the first and the last row the bar jumps without a tick; between neighbours it needs
    // two ticks of 10 pixels.
    menu.Move(-1);
    EXPECT_EQ(menu.GetItem(), 2);
    EXPECT_EQ(bar.GetY(), 240);
    menu.Move(1);
    EXPECT_EQ(bar.GetY(), 200);

    menu.Move(1);
    for (const int32_t expected : {210, 220, 220}) {
        menu.Tick();
        EXPECT_EQ(bar.GetY(), expected);
        EXPECT_EQ(arrow.GetY(), expected);
    }
    EXPECT_GT(arrow.GetZ(), bar.GetZ());

    // Row 1 starts at 203 + 20 = 223, and the line one font height below that is already outside
    // it.
    EXPECT_EQ(menu.FindRow(223), 1);
    EXPECT_EQ(menu.FindRow(223 + TestFontHeight), std::nullopt);
}

}  // namespace

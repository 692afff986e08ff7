/*
 * Checks what is laid over the battle view: timed texts, package messages, the survival score and
 * the fog colours read from a file. The fixture writes tiny fonts and sprites to a test device,
 * then ticks the overlay and reads back position, frame and alpha of the visible sprites. Since
 * the sprites are sorted by x, tests can address them by their place on the screen.
 */
#include "engine/graphics/layer_group.h"
#include "game/battle/fog_colors.h"
#include "game/battle/screen_texts.h"
#include "game/battle/survival_display.h"
#include "game/pilot.h"
#include "tests/support/picture_files.h"
#include "tests/support/test_device.h"

#include <gtest/gtest.h>

namespace {

class Overlays : public testing::Test {
protected:
    Overlays()
    {
        // The fonts and sprites go to the device before ScreenTexts is built; the optional is
        // there to delay that construction until they exist.
        WriteFont(device, "font1");
        WriteFont(device, "sp_age_ye_16");
        WriteSprite(device, "gfx/survivor_icons.spr", 20, 20, 10);
        WriteSprite(device, "gfx/life.spr", 8, 8);
        WriteSprite(device, "gfx/score_numbers.spr", 12, 16, 10);
        texts.emplace(group);
    }

    // From left to right.
    std::vector<const CSprite*> Shown()
    {
        std::vector<const CSprite*> sprites;
        for (const auto& entry : texts->GetLayer().GetSprites()) {
            if (entry.item->IsVisible())
                sprites.push_back(entry.item.get());
        }
        // Sorting by x alone leaves sprites with equal x in no set order, so tests should place
        // them apart.
        std::ranges::sort(sprites, {}, &CSprite::GetX);
        return sprites;
    }

    void Tick(int32_t count)
    {
        while (count-- > 0)
            texts->Tick();
    }

    // Members are destroyed in reverse order, so the texts go before the group they were built on,
    // and the device goes last.
    TestDevice device;
    CLayerGroup group{{0, 0, ScreenWidth, ScreenHeight}};
    std::optional<ScreenTexts> texts;
};

TEST_F(Overlays, ATextReplacesItsLineThenStaysAndFades)
{
    texts->Write(ScreenTexts::FirstLine, "OLD", {10, 10}, 500);
    texts->Write(ScreenTexts::FirstLine, "WAVE", {ScreenTexts::Centred, ScreenTexts::Centred}, 64);
    texts->Write(ScreenTexts::SecondLine, "BRIEF", {400, 20}, 32);
    // Three writes but two sprites, because WAVE took the line that OLD was on.
    ASSERT_EQ(Shown().size(), 2);
    const CSprite& wave = *Shown()[0];
    EXPECT_EQ(ReadText(wave), "WAVE");
    EXPECT_EQ(wave.GetX(), 240 - wave.GetWidth() / 2);
    EXPECT_EQ(wave.GetY(), 320 - wave.GetHeight() / 2);

    // BRIEF begins to fade at once and is gone by tick 81, while WAVE with its 64 starts about 80
    // ticks later. The alphas fit a fade from 32 to 0 in 80 ticks: after 41 of them 32 * 39 / 80 =
    // 15.6, cut to 15.
    Tick(41);
    EXPECT_EQ(Shown()[1]->GetAlpha(), 15);
    Tick(38);
    EXPECT_EQ(wave.GetAlpha(), 32);
    EXPECT_EQ(Shown().size(), 2);
    Tick(2);
    EXPECT_EQ(wave.GetAlpha(), 31);
    EXPECT_EQ(Shown().size(), 1);
    Tick(80);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(Overlays, APackageMessageFadesWithItsIconAndYieldsToTheRadio)
{
    texts->ShowPackage(2, "Missiles", false);
    Tick(41);
    EXPECT_EQ(Shown().at(0)->GetAlpha(), 15);
    texts->MakeRoomForRadio();
    EXPECT_TRUE(Shown().empty());

    // The last argument decides: with true the message outlasts the call that removed the previous
    // one, and it holds full alpha for 79 ticks before fading.
    texts->ShowPackage(9, "Objective", true);
    texts->MakeRoomForRadio();
    Tick(79);
    ASSERT_EQ(Shown().size(), 2);
    EXPECT_EQ(Shown()[0]->GetFrame(), 9);
    EXPECT_EQ(Shown()[0]->GetAlpha(), 32);
    // The 20 is the width of an icon as the fixture wrote it, so the text starts 3 pixels to the
    // right of an icon at x 4.
    EXPECT_EQ((Point{Shown()[1]->GetX(), Shown()[1]->GetY()}), (Point{4 + 20 + 3, 148 + 10}));
    Tick(82);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(Overlays, TheSurvivalScoreCountsUpAndStopsAtSixDigits)
{
    SKPilot pilot;
    SurvivalDisplay display(texts->GetLayer(), "config/fed_ship.def", pilot);
    // Each digit is a sprite whose frame is its value, so the frames joined from left to right
    // spell the score. The lives and their icon must stay single digits for substr to cut the
    // right part.
    const auto scoreAfter = [&](int32_t ticks) {
        while (ticks-- > 0)
            display.Tick();
        std::string digits;
        for (const CSprite* sprite : Shown())
            digits += std::to_string(sprite->GetFrame());
        return digits.substr(2);  // the lives and their icon come first
    };

    pilot.MissionScore = 130;
    // The score climbs by 10 a tick to 120, then by 1 once only 10 are left, and rests at 130
    // however many ticks follow.
    EXPECT_EQ(scoreAfter(12), "000120");
    EXPECT_EQ(scoreAfter(1), "000121");
    EXPECT_EQ(scoreAfter(20), "000130");

    pilot.MissionScore = 2'000'000;
    // Ninety-nine thousand nine hundred and ninety-five ticks are needed at that pace, so the
    // number given is just enough. The pilot's own score is cut as well as the one displayed.
    EXPECT_EQ(scoreAfter(100'000), "999999");
    EXPECT_EQ(pilot.MissionScore, 999'999);
}

TEST(FogColors, AreBlackUnlessAllSixValuesAreThere)
{
    TestDevice device;
    device.WriteFile("FogColors.ini", "[MISSION3]\nstate1=1,2,3,4,5,6\nstate2=1,2,3,4,5\n");
    FogColorFile file;
    const auto find = [&](int32_t mission, int32_t state) {
        const auto [a, b] = file.Find(mission, state);
        return std::array{a.red, a.green, a.blue, b.red, b.green, b.blue};
    };

    // Mission 2 reads the section MISSION3, as the numbers in the file are one higher. The second
    // colour is stored as red, blue, green, so 4,5,6 comes back as 4, 6, 5.
    EXPECT_EQ(find(2, 1), (std::array{1, 2, 3, 4, 6, 5}));
    // In turn: no such section, a line with five values, and no such state.
    for (const auto& [mission, state] : {std::pair{3, 1}, {2, 2}, {2, 3}})
        EXPECT_EQ(find(mission, state), (std::array<int32_t, 6>{}));
}

}  // namespace

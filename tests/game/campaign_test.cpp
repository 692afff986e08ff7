/*
 * Loads a campaign from definition files on a test device and checks its mission list, its race
 * settings and what happens when either file is absent.
 */
#include "engine/base/fatal.h"
#include "game/campaign.h"
#include "tests/support/picture_files.h"
#include "tests/support/test_device.h"

#include <gtest/gtest.h>

namespace {

// Names just two ranks, so that the remaining entries can be seen to stay empty.
void WriteRace(const TestDevice& device)
{
    WriteFont(device, "plain");
    device.WriteFile("config/race/pirate.def", R"(
[gfx]
DockBG = "dock.bmp"
StandardFont = "plain"
HudFont = "plain"
TimeFont = "plain"
RankNames = "Deckhand", "Mate"
)");
}

TEST(Campaign, ListsItsMissionsByTheirNumbersAndCutsLongTexts)
{
    TestDevice device;
    WriteRace(device);
    device.WriteFile("missions/skerrowpack/skerrowpack.def", R"(
[missions]
mission3 = "Third", "Last of all", "m3.def"
stray = "Not a mission"
mission1 = ")" + std::string(70, 'x') + R"(", "First of all", "m1.def"
)");
    const SKCampaign campaign;

    const PtrArray<SKMissionEntry>& missions = campaign.GetMissions();
    // The highest number sets the length: mission1 and mission3 give three entries with an empty
    // one between them, and the stray key is ignored.
    ASSERT_EQ(missions.Count(), 3);
    // Of the 70 characters 63 are kept.
    EXPECT_EQ(missions.At(0).Name, std::string(63, 'x'));
    EXPECT_EQ(missions.At(0).File, "m1.def");
    EXPECT_EQ(missions.At(1).File, "");
    EXPECT_EQ(missions.At(2).Index, 3);
    EXPECT_EQ(missions.At(2).Text, "Last of all");
    EXPECT_EQ(campaign.GetRace().DockBackground, u"dock.bmp");
    EXPECT_EQ(campaign.GetRace().RankNames[1], "Mate");
    EXPECT_EQ(campaign.GetRace().RankNames[2], "");
}

TEST(Campaign, DoesWithoutAPackButNotWithoutARace)
{
    TestDevice device;
    // Must run before the race is written, as the missing race is what ends the program here.
    EXPECT_THROW(SKCampaign(), FatalExit);

    WriteRace(device);
    EXPECT_TRUE(SKCampaign().GetMissions().IsEmpty());
}

}  // namespace

/*
 * Opens the hangar on a small campaign of four ships and checks which can be chosen, shown and
 * launched, and with which weapons. Enter writes the data and walks to the page; the tests then
 * press keys or tap and compare the picture, the chosen ship and the weapons in battle. The four
 * ships cover the cases by their phase: 0 is skipped, 1 can fly and 2 is locked.
 */
#include "frontend/pages/ship_sheet.h"
#include "game/mission.h"
#include "objects/player.h"
#include "tests/frontend/pages/page_fixture.h"
#include "tests/support/test_world.h"

#include <fmt/core.h>

namespace {

constexpr auto BayFont = &MenuFonts::yellow12;

class Hangar : public PageFixture {
protected:
    // The Merlin is skipped, the Owl is locked, and the Sloop has only one bay that names a weapon.
    void Enter(std::string_view ships)
    {
        WriteCampaign(1);
        // WriteCampaign has already written an A.def with a single ship, which this one replaces,
        // so the order matters. A Bay line counts the SelectableUnits from 1: the Falcon's 3, 1, 2
        // are Cannon, Seekers, Rockets. The Sloop's 4 is past the end and names nothing.
        WriteFile("A.def", fmt::format(R"([$$Templates]
File = "config/common.def"
File = "config/fighters.def"
File = "config/players.def"
[$$Settings]
SelectableShips = {}
SelectableUnits = "Seekers", "Rockets", "Cannon"
WeaponSystem = "weapons.def"
Arrival = "ThePlayer", "Friend", 0, _0, _0, _0, _0, _0, _1, _0, _-1, _0
[Player_Merlin]
phase = 0
[Player_Falcon]
phase = 1
Bay = 3
Bay = 1
Bay = 2
[Player_Owl]
phase = 2
[S_Player_Sloop]
phase = 1
Bay = 4
Bay = 2
)",
                                       ships));
        // The second number of a missile is its ammunition, which the bay shows, as in "Rockets:
        // 21".
        WriteFile("weapons.def", "[lasers]\nlasergun = 0\nCannon = 0\n[missiles]\nSeekers = 0, 6\nRockets = 0, 21\n");
        OpenMainPage();
        ChooseNextMission();
        Rest();
    }

    void Choose(int32_t key)
    {
        Hit(key);
        Rest();
    }

    // Of the part of the picture in which only the ship moves.
    std::vector<Pixel> PreviewRows() const
    {
        const std::vector<Pixel> frame = Frame();
        return {frame.begin() + 280 * ScreenWidth, frame.begin() + 340 * ScreenWidth};
    }

    static constexpr std::string_view AllShips = R"("Player_Merlin", "Player_Falcon", "Player_Owl", "S_Player_Sloop")";
};

TEST(ShipSheet, RatesAShipWithinTheSliders)
{
    TestWorld world;
    SKPlayer& ship = world.Player();
    ship.MaxSpeed = FixedOne / 8;
    ship.MaxDx = 25;
    ship.MaxHull = 5299;
    ship.MaxShield = 9000;
    ship.LaserPower = 1150;
    EXPECT_EQ(ShipSheet::RateShip(ship), (ShipSheet::Stats{25, 12, 9, 12, 15}));

    // The largest values must end at the top of a slider, 31, without overflowing on the way, and
    // zeros at the bottom.
    ship.MaxSpeed = ship.LaserPower = INT32_MAX;
    ship.MaxDx = ship.MaxHull = ship.MaxShield = 0;
    EXPECT_EQ(ShipSheet::RateShip(ship), (ShipSheet::Stats{31, 0, 0, 0, 31}));
}

TEST_F(Hangar, OpensOnTheFirstShipThatIsNotSkippedAndLaunchesItWithItsWeapons)
{
    Enter(AllShips);
    EXPECT_TRUE(Shows(&MenuFonts::yellow16, u"Falcon"));
    EXPECT_TRUE(Shows(&MenuFonts::yellow16, u"Sloop"));
    EXPECT_EQ(FindText(BayFont, u"Cannon: 1"), PointOf("HANGAR", "hangar_bay1_text"));
    EXPECT_EQ(FindText(BayFont, u"Rockets: 21"), PointOf("HANGAR", "hangar_bay3_text"));

    Go(KeyEnter);
    ASSERT_TRUE(IsInBattle());
    EXPECT_EQ(App().PlayerShipName, "Player_Falcon");
    // The Falcon's second Bay line is 1, the first unit.
    EXPECT_EQ(Player().GetWeapon(2)->Name, "Seekers");
    EXPECT_EQ(Player().GetWeapon(2)->Ammo, 6);
}

TEST_F(Hangar, DrawsTheShipAndTurnsIt)
{
    Enter(AllShips);
    const std::vector<Pixel> before = PreviewRows();
    Rest();
    const std::vector<Pixel> after = PreviewRows();

    int32_t changed = 0;
    // Small differences of 12 or less are not counted.
    for (size_t i = 0; i < before.size(); ++i)
        changed += std::abs(GreenOf(before[i]) - GreenOf(after[i])) > 12;
    EXPECT_GT(changed, 1000);
}

// The camera is 392 * (2^n - 1) away after n ticks, which passes 700000 at the eleventh.
TEST_F(Hangar, ChangesTheShipAtTheFarPointOfTheZoom)
{
    Enter(AllShips);
    Hit(KeyUp);
    EXPECT_EQ(TimesHeard("sounds/menus/menushipselect.wav"), 1);
    // After ten ticks the camera is 392 * 1023 = 401016 away, short of the limit; the eleventh
    // makes it 392 * 2047 = 802424.
    TickMenu(10);
    EXPECT_EQ(App().Mission->SelectedShip, 1);
    TickMenu(1);
    // Up from ship 1 passes over the skipped ship 0 and wraps to the last one, 3.
    EXPECT_EQ(App().Mission->SelectedShip, 3);
}

TEST_F(Hangar, ShowsALockedShipToTheKeysButNotToATap)
{
    Enter(AllShips);
    // Rows count the skipped ship too: row 0 is the Merlin and row 2 the Owl, and a tap on either
    // changes nothing.
    Tap(RowOf("HANGAR", "hangar_butt", 0));
    Tap(RowOf("HANGAR", "hangar_butt", 2));
    Rest();
    EXPECT_EQ(App().PlayerShipName, "Player_Falcon");

    Choose(KeyDown);
    EXPECT_EQ(App().PlayerShipName, "Player_Owl");
    EXPECT_FALSE(Shows(BayFont, u"Cannon: 1"));
    // Enter does not launch while a locked ship is shown; the next button still does.
    Go(KeyEnter);
    EXPECT_FALSE(IsInBattle());
    Go(NextButton);
    EXPECT_TRUE(IsInBattle());
}

TEST_F(Hangar, LeavesABayEmptyThatNamesNoWeapon)
{
    Enter(AllShips);
    Choose(KeyUp);
    EXPECT_EQ(FindText(BayFont, u"Rockets: 21"), PointOf("HANGAR", "hangar_bay2_text"));
    EXPECT_FALSE(Shows(BayFont, u"Cannon: 1"));

    Go(KeyRight);
    ASSERT_TRUE(IsInBattle());
    // Bay 1 names no unit and bay 3 has no line at all; both stay null, and the Rockets keep their
    // place in bay 2.
    EXPECT_EQ(Player().GetWeapon(1), nullptr);
    EXPECT_NE(Player().GetWeapon(2), nullptr);
    EXPECT_EQ(Player().GetWeapon(3), nullptr);
}

// Takes the parameter interface alone, because TestWithParam would bring in a second testing::Test
// base beside that of PageFixture.
class HangarWithoutAShip : public Hangar, public testing::WithParamInterface<const char*> {};

TEST_P(HangarWithoutAShip, LaunchesNothing)
{
    Enter(GetParam());
    Choose(KeyDown);
    Go(KeyEnter);
    Go(NextButton);
    EXPECT_FALSE(IsInBattle());
    Back();
    EXPECT_EQ(Page(), PAGE_HQ);
}

INSTANTIATE_TEST_SUITE_P(NoneListedOrSkippedOrUnknown, HangarWithoutAShip,
                         testing::Values(";", R"("Player_Merlin")", R"("X")"));

}  // namespace

/*
 * Walks through the menu pages with a layout whose values are all 0 or all -9999, hitting keys and
 * tapping near the corner, and checks that each page can still be reached and the last still
 * answers.
 */
#include "tests/frontend/broken_layout.h"
#include "tests/support/test_menu.h"

#include <gtest/gtest.h>

namespace {

class BrokenLayout : public testing::TestWithParam<const char*> {};

TEST_P(BrokenLayout, LeavesThePagesWorking)
{
    // Built before the menu, because reading the default layout sets up a device of its own.
    const std::string layout = LayoutFilledWith(GetParam());
    TestMenu game;
    game.WriteFile("ui/menu_layout.ini", layout);
    game.OpenMainPage();
    // Any value but 0 will do, so that the reset by the last two hits shows.
    game.Pilot().Progress = 3;

    for (const PageId page : {PAGE_HQ, PAGE_HANGAR, PAGE_SETTINGS, PAGE_CONTROLS, PAGE_REPLAY, PAGE_PILOT}) {
        game.Menu().RequestPage(page);
        game.Settle();
        ASSERT_EQ(game.Page(), page);
        if (page == PAGE_PILOT)
            game.Hit(KeyButton4);

        for (const int32_t key : {KeyDown, KeyUp, KeyEnter, KeyDown}) {
            if (key != KeyEnter || page != PAGE_HANGAR)
                game.Hit(key);
            game.Tap({2, 2});
            game.Tap({2, 12});
            game.TickMenu(2);
        }
        game.Settle();
    }
    game.Hit(KeyButton4);
    game.Hit(KeyButton4);
    EXPECT_EQ(game.Pilot().Progress, 0);
}

INSTANTIATE_TEST_SUITE_P(ZeroOrMissing, BrokenLayout, testing::Values("0", "-9999"));

}  // namespace

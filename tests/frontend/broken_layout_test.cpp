#include "engine/base/strings.h"
#include "engine/files/file_system.h"
#include "tests/support/default_data.h"
#include "tests/support/test_menu.h"

#include <gtest/gtest.h>

namespace {

// The default layout with one value in place of all of its own.
std::string LayoutOf(std::string_view value)
{
    const DefaultDataDevice device;
    const auto file = g_FileSystem->LoadFile(u"ui/menu_layout.ini");
    std::string layout;
    for (const std::string_view line : SplitAt(file->Text(), '\n')) {
        const size_t equals = line.find('=');
        layout += line.substr(0, equals);
        layout += equals == std::string_view::npos ? "\n" : "= " + std::string(value) + "\n";
    }
    return layout;
}

class BrokenLayout : public testing::TestWithParam<const char*> {};

TEST_P(BrokenLayout, LeavesThePagesWorking)
{
    const std::string layout = LayoutOf(GetParam());
    TestMenu game;
    game.WriteFile("ui/menu_layout.ini", layout);
    game.OpenMainPage();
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

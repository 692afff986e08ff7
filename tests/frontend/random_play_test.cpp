#include "engine/base/memory.h"
#include "engine/base/random.h"
#include "objects/player.h"
#include "tests/frontend/broken_layout.h"
#include "tests/support/cockpit_buttons.h"
#include "tests/support/test_menu.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr int32_t Keys[] = {KeyUp,      KeyDown,    KeyDown,    KeyDown,    KeyLeft,    KeyRight, KeyEnter,  KeyEnter,
                            KeyButton1, KeyButton2, KeyButton3, KeyButton4, KeyButton5, KeySpace, KeyEscape, 'Q'};

// The keys that lead from the main page to a place. Launch stands for the battle.
struct Way {
    std::vector<int32_t> keys;
    PageId goal;
};

const Way MenuWays[] = {
    {{KeyEnter}, PAGE_HQ},
    {{KeyEnter, KeyRight}, PAGE_HANGAR},
    {{KeyDown, KeyEnter, KeyEnter}, PAGE_REPLAY},
    {{KeyDown, KeyDown, KeyEnter, KeyButton4}, PAGE_PILOT},
    {{KeyUp, KeyUp, KeyUp, KeyEnter}, PAGE_SETTINGS},
    {{KeyUp, KeyUp, KeyUp, KeyEnter, KeyRight}, PAGE_CONTROLS},
    {{KeyUp, KeyUp, KeyEnter, KeyEnter}, PAGE_HELP},
};

const Way BattleWays[] = {
    {{KeyEnter, KeyRight, KeyEnter}, PAGE_LAUNCH},
    {{KeyDown, KeyEnter, KeyEnter, KeyEnter, KeyEnter}, PAGE_LAUNCH},
    {{KeyDown, KeyEnter, KeyDown, KeyEnter, KeyEnter}, PAGE_LAUNCH},
};

// Someone who presses keys and taps at random, and looks away now and then. Chance alone would leave places out, so
// each sitting begins with a walk to one of them. It ends with the window being closed, wherever that may be.
class RandomPlayer {
public:
    RandomPlayer(TestMenu& game, uint32_t seed) : game(game), state(seed) {}

    void Play(const Way& way, int32_t moves)
    {
        const size_t blocks = MemBlocksInUse();
        Walk(way);
        for (; moves > 0 && game.IsRunning(); --moves) {
            Move();
            Wait();
        }
        game.Close();

        for (const auto& box : game.host.dialogs.boxes)
            ADD_FAILURE() << box.text;
        EXPECT_EQ(game.ExitCode(), 0) << game.host.dialogs.debugOutput;
        EXPECT_EQ(MemBlocksInUse(), blocks);
    }

private:
    int32_t Below(int32_t limit) { return NextRandom(state) % limit; }

    // Sometimes a little off the screen, as a drag can be.
    Point AnyPoint()
    {
        const int32_t x = Below(ScreenWidth + 20) - 10;
        return {x, Below(ScreenHeight + 20) - 10};
    }

    void Walk(const Way& way)
    {
        game.OpenMainPage();
        ASSERT_TRUE(game.IsRunning());
        for (SKPilot& pilot : game.App().Pilots)
            pilot.Progress = Below(17);
        for (const int32_t key : way.keys)
            game.Go(key);
        ASSERT_TRUE(game.IsRunning());
        EXPECT_EQ(game.IsInBattle() ? PAGE_LAUNCH : game.Page(), way.goal);
    }

    void Move()
    {
        const int32_t key = Keys[Below(std::ssize(Keys))];
        const int32_t choice = Below(100);
        if (choice < 40)
            game.Hit(key);
        else if (choice < 46)
            game.Press(key);
        else if (choice < 52)
            game.Release(key);
        else if (choice < 72)
            game.Tap(AnyPoint());
        else if (choice < 77)
            game.StylusDown(AnyPoint());
        else if (choice < 82)
            game.StylusMove(AnyPoint());
        else if (choice < 87)
            game.StylusUp(AnyPoint());
        else if (choice < 90)
            LookAway();
        else if (game.IsInBattle())
            InterruptBattle();
        else
            game.Tap(choice < 94 ? TestMenu::ExitButton : TestMenu::NextButton);
    }

    void LookAway()
    {
        game.SetFocus(false);
        game.Stall(Below(4000));
        game.SetFocus(true);
    }

    // Chance alone would hardly ever end a mission.
    void InterruptBattle()
    {
        if (Below(3) > 0 || !game.Scene().Player)
            game.Tap(PauseButton);
        else
            game.Player().Hull = 0;
    }

    // Often not at all, so that several moves fall between two ticks.
    void Wait()
    {
        if (const int32_t choice = Below(4); choice > 1)
            game.Stall(Below(choice == 2 ? 100 : 1900));
        if (game.IsRunning() && !game.IsInBattle() && Below(4) > 0)
            game.Settle();
    }

    TestMenu& game;
    uint32_t state;
};

class RandomPlay : public testing::TestWithParam<uint32_t> {};

TEST_P(RandomPlay, EndsInNoFailureAndNoLeak)
{
    TestMenu game;
    RandomPlayer player(game, GetParam());
    for (const Way& way : MenuWays)
        player.Play(way, 50);
    for (const Way& way : BattleWays)
        player.Play(way, 100);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, testing::Values(1, 2, 3));

TEST(RandomPlayOnABrokenLayout, EndsInNoFailureAndNoLeak)
{
    for (const std::string& layout : {LayoutFilledWith("0"), std::string("[NOTHING]\n")}) {
        TestMenu game;
        game.WriteFile("ui/menu_layout.ini", layout);
        RandomPlayer player(game, 4);
        for (const Way& way : MenuWays)
            player.Play(way, 30);
    }
}

}  // namespace

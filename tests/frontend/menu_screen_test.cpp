/*
 * Checks what the menu as a whole promises, whatever page is open: input is refused during a
 * change, each game mode launches and returns to its own page, the right mission is prepared, and
 * closing frees all memory. The tests drive a TestMenu by taps and keys, and reach into the
 * application or the battle only to set up a state or to read the outcome.
 */
#include "engine/base/memory.h"
#include "game/mission.h"
#include "tests/frontend/menu_fixture.h"

namespace {

constexpr Point SurvivalRow{100, 170};

TEST(MenuScreen, RefusesInputWhileTheBarMoves)
{
    TestMenu game;
    game.OpenMainPage();
    game.Tap(RowOf(Credits));
    // Were the menu still at rest after these two ticks, the loop would end at once and check
    // nothing.
    for (game.TickMenu(2); !game.Menu().IsAtRest(); game.Stall(100)) {
        EXPECT_FALSE(game.Menu().OnKey(KeyEvent::Down, GameKey::Button1, KeyButton1));
        EXPECT_FALSE(game.Menu().OnStylus(StylusEvent::Down, 100, RowOf(Help).y));
    }
    EXPECT_EQ(game.Page(), PAGE_CREDITS);
}

TEST(MenuScreen, LaunchesInEachModeAndComesBackToItsPage)
{
    const struct {
        std::vector<Point> taps;
        GameMode mode;
        PageId home;
    } ways[] = {
        {{RowOf(Campaign), TestMenu::NextButton}, MODE_CAMPAIGN, PAGE_HQ},
        {{RowOf(FreeGame), TestMenu::NextButton, TestMenu::NextButton}, MODE_REPLAY, PAGE_REPLAY},
        {{RowOf(FreeGame), SurvivalRow}, MODE_SURVIVAL, PAGE_FREEGAME},
    };
    TestMenu game;
    game.OpenMainPage();

    for (const auto& way : ways) {
        // The round before ended on its own home page, so the way back to the main page differs in
        // length.
        while (game.Page() != PAGE_MAIN)
            game.Go(KeyLeft);
        for (const Point tap : way.taps)
            game.Go(tap);
        ASSERT_EQ(game.Page(), PAGE_HANGAR);

        // Set to a value other than 0, so that the check below sees the launch clear it.
        game.Pilot().MissionRestarts = 3;
        game.Go(TestMenu::NextButton);
        ASSERT_TRUE(game.IsInBattle());
        EXPECT_EQ(game.Battle().GetGameMode(), way.mode);
        EXPECT_EQ(game.Pilot().MissionRestarts, 0);

        game.App().ReturnToMenu();
        // The page must be right after two ticks already, without sliding through the pages
        // between.
        game.TickMenu(2);
        EXPECT_EQ(game.Page(), way.home) << "with no slides";
        game.Settle();
    }

    // The last round ended on the free game page, where Enter opens the highlighted row.
    game.Go(KeyEnter);
    EXPECT_EQ(game.Page(), PAGE_HANGAR) << "Survival is still highlighted";
}

TEST(MenuScreen, PreparesTheMissionOfTheModeWithinTheCampaign)
{
    TestMenu game;
    game.WriteFile("missions/skerrowpack/skerrowpack.def",
                   "[missions]\nmission1 = \"A\", \"\", \"a.def\"\nmission2 = \"B\", \"\", \"b.def\"\n");
    game.WriteFile("a.def", "[a]\nkey = 1\n");
    game.WriteFile("b.def", "[b]\nkey = 1\n");
    game.WriteFile("missions/skerrowpack/scenes/freegame/free_m1.def", "[free]\nkey = 1\n");
    game.Start();
    // Has to follow the writing of the campaign file, whose missions it is to pick up.
    game.Menu().ReloadCampaign();

    const struct {
        GameMode mode;
        int32_t progress, replayChoice;
        const char* section;
    } cases[] = {
        {MODE_CAMPAIGN, 0, 1, "a"},  {MODE_CAMPAIGN, 1, 0, "b"}, {MODE_CAMPAIGN, 15, 0, "b"},
        {MODE_CAMPAIGN, -1, 1, "a"}, {MODE_REPLAY, 1, 0, "a"},   {MODE_SURVIVAL, 0, 0, "free"},
    };
    // Each definition has a section of its own, which tells what was loaded. Progress beyond the
    // two missions is held within them: 15 gives "b" and -1 gives "a". For progress 0 and 1 the
    // replay choice points to the other mission, so mixing up the two would fail.
    for (const auto& c : cases) {
        game.Menu().SetGameMode(c.mode);
        game.Menu().SetReplayChoice(c.replayChoice);
        game.Pilot().Progress = c.progress;
        game.Menu().PrepareMission();
        EXPECT_TRUE(game.App().Mission->GetDefinition().FindSection(c.section)) << c.mode << " " << c.progress;
    }
}

TEST(MenuScreen, FreesEverythingWhenClosedAtAnyMoment)
{
    const struct {
        std::vector<Point> taps;  // the last one is not waited for
        int32_t ticks;
    } moments[] = {
        {{RowOf(Help)}, 10},          {{RowOf(Help)}, 60},           {{RowOf(Credits)}, 60},
        {{TestMenu::ExitButton}, 40}, {{TestMenu::ExitButton}, 100}, {{RowOf(Campaign), TestMenu::NextButton}, 60},
    };
    for (const auto& moment : moments) {
        TestMenu game;
        // Taken once the test game exists but before its menu opens, so Close has to return
        // exactly what was allocated since.
        const size_t blocks = MemBlocksInUse();
        game.OpenMainPage();
        for (const Point tap : moment.taps) {
            // Settling before each tap, not after it, leaves the last change under way when the
            // ticks begin.
            game.Settle();
            game.Tap(tap);
        }
        Skip(game, moment.ticks);
        // Skip also returns when the game has ended by itself, and then Close would no longer come
        // in the middle of anything.
        ASSERT_TRUE(game.IsRunning());
        game.Close();
        EXPECT_EQ(MemBlocksInUse(), blocks);
    }
}

}  // namespace

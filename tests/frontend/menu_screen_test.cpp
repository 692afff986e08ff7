#include "engine/base/memory.h"
#include "game/mission.h"
#include "tests/support/picture_files.h"
#include "tests/support/snapshot.h"
#include "tests/support/test_menu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace {

constexpr std::string_view SelectSound = "sounds/menus/menuselect.wav";

enum MainRow { Campaign, FreeGame, Profile, Settings, Help, Credits };

constexpr Point RowOf(MainRow row)
{
    return {100, 230 + 48 * row};
}

constexpr Point SurvivalRow{100, 170};

int64_t Brightness(const std::vector<Pixel>& frame)
{
    return std::accumulate(frame.begin(), frame.end(), int64_t{0},
                           [](int64_t sum, Pixel pixel) { return sum + GreenOf(pixel); });
}

// Lets ticks pass with as few frames as the clock allows.
void Skip(TestMenu& game, int32_t ticks)
{
    constexpr int32_t Stride = 80;
    for (; ticks > 0; ticks -= Stride)
        game.Stall(std::min(ticks, Stride) * 20);
}

TEST(MainPage, LeadsToEachPageAndBackByKeysAndByTaps)
{
    const PageId pages[] = {PAGE_HQ, PAGE_FREEGAME, PAGE_PILOT, PAGE_SETTINGS, PAGE_HELP, PAGE_CREDITS};
    const int32_t selectKeys[] = {KeyEnter, KeyRight, KeyButton4};
    TestMenu game;
    game.OpenMainPage();

    for (int32_t row = 0; row < std::ssize(pages); ++row) {
        game.Go(selectKeys[row % 3]);
        EXPECT_EQ(game.Page(), pages[row]);
        game.Go(row % 2 ? KeyLeft : KeyButton1);
        ASSERT_EQ(game.Page(), PAGE_MAIN);
        game.Hit(KeyDown);
    }
    for (int32_t row = 0; row < std::ssize(pages); ++row) {
        game.Go(RowOf(static_cast<MainRow>(row)));
        EXPECT_EQ(game.Page(), pages[row]);
        game.Go(TestMenu::ExitButton);
        ASSERT_EQ(game.Page(), PAGE_MAIN);
    }

    game.Go(KeyLeft);
    EXPECT_EQ(game.Page(), PAGE_MAIN);
    game.Go(TestMenu::NextButton);
    EXPECT_EQ(game.Page(), PAGE_CREDITS) << "the tapped row stays highlighted";
}

TEST(MainPage, AnswersATapWithTheSelectSoundAndThenTheChangeSound)
{
    TestMenu game;
    game.OpenMainPage();
    game.Tap(RowOf(Credits));

    const auto& effects = game.host.sound.effects;
    ASSERT_EQ(effects.size(), 2u);
    EXPECT_EQ(effects[0].name, SelectSound);
    EXPECT_TRUE(effects[1].name.starts_with("sounds/menus/menuscreenchange"));
}

TEST(MenuScreen, RefusesInputWhileTheBarMoves)
{
    TestMenu game;
    game.OpenMainPage();
    game.Tap(RowOf(Credits));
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
        while (game.Page() != PAGE_MAIN)
            game.Go(KeyLeft);
        for (const Point tap : way.taps)
            game.Go(tap);
        ASSERT_EQ(game.Page(), PAGE_HANGAR);

        game.Pilot().MissionRestarts = 3;
        game.Go(TestMenu::NextButton);
        ASSERT_TRUE(game.IsInBattle());
        EXPECT_EQ(game.Battle().GetGameMode(), way.mode);
        EXPECT_EQ(game.Pilot().MissionRestarts, 0);

        game.App().ReturnToMenu();
        game.TickMenu(2);
        EXPECT_EQ(game.Page(), way.home) << "with no slides";
        game.Settle();
    }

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
    game.Menu().ReloadCampaign();

    const struct {
        GameMode mode;
        int32_t progress, replayChoice;
        const char* section;
    } cases[] = {
        {MODE_CAMPAIGN, 0, 1, "a"},  {MODE_CAMPAIGN, 1, 0, "b"}, {MODE_CAMPAIGN, 15, 0, "b"},
        {MODE_CAMPAIGN, -1, 1, "a"}, {MODE_REPLAY, 1, 0, "a"},   {MODE_SURVIVAL, 0, 0, "free"},
    };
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
        const size_t blocks = MemBlocksInUse();
        game.OpenMainPage();
        for (const Point tap : moment.taps) {
            game.Settle();
            game.Tap(tap);
        }
        Skip(game, moment.ticks);
        ASSERT_TRUE(game.IsRunning());
        game.Close();
        EXPECT_EQ(MemBlocksInUse(), blocks);
    }
}

TEST(HelpPage, GoesBackThroughItsContents)
{
    TestMenu game;
    game.OpenMainPage();
    game.Go(RowOf(Help));

    // Into the first topic and on through all five.
    for (int32_t depth = 1; depth <= 5; ++depth) {
        for (int32_t i = 0; i < depth; ++i)
            game.Hit(i % 2 ? KeyRight : KeyEnter);
        Skip(game, 70);
        Snapshot("help_" + std::to_string(depth), game.Frame());
        game.Go(KeyLeft);
        ASSERT_EQ(game.Page(), PAGE_HELP) << depth;
    }

    game.Tap({240, 200});
    game.Go(TestMenu::ExitButton);
    ASSERT_EQ(game.Page(), PAGE_HELP);
    game.Go(TestMenu::ExitButton);
    EXPECT_EQ(game.Page(), PAGE_MAIN);
}

TEST(HelpPage, UnrollsTenRowsATick)
{
    TestMenu game;
    game.WriteFile("ui/menu.def", "<PAGE NAME=a>\n<BITMAP X=0 Y=0 IMG=white.bmp PAGE=b>\n"
                                  "<PAGE NAME=b>\n<BITMAP X=0 Y=0 IMG=white.bmp>\n");
    WriteImage(game, "white.bmp", 4, 500, White);
    game.OpenMainPage();
    game.Go(RowOf(Help));
    game.Hit(KeyEnter);
    game.TickMenu(5);

    EXPECT_EQ(game.PixelAt(1, 69), White);
    EXPECT_NE(game.PixelAt(1, 70), White);
}

TEST(CreditsPage, FadesInOnEveryVisit)
{
    TestMenu game;
    game.OpenMainPage();
    for (int32_t visit = 0; visit < 2; ++visit) {
        game.Tap(RowOf(Credits));
        while (game.Page() != PAGE_CREDITS)
            game.Stall(100);
        game.Stall(400);
        const int64_t early = Brightness(game.Frame());
        Skip(game, 40);
        EXPECT_GT(Brightness(game.Frame()), early * 102 / 100);
        game.Go(KeyLeft);
    }
}

TEST(SlideShow, PlaysTheIntroToItsEndAndOpensTheControlsOnTheFirstRun)
{
    constexpr int32_t PlanetTicks = 161;
    TestMenu game;
    game.Start();
    Skip(game, PlanetTicks + 40 + 100);
    const int64_t title = Brightness(game.Frame());
    game.Hit(KeyEnter);
    game.Tap(TestMenu::NextButton);

    Skip(game, 99);
    EXPECT_EQ(game.Page(), PAGE_SLIDESHOW);
    EXPECT_LT(Brightness(game.Frame()), title / 50) << "the title has faded out";
    EXPECT_FALSE(game.host.sound.music);

    game.TickMenu();
    EXPECT_EQ(game.Page(), PAGE_CONTROLS);
    EXPECT_EQ(game.host.sound.music.value().name, "music/v2title.xm");
}

TEST(SlideShow, SavesAndClosesOnlyWhenThePlanetHasGone)
{
    TestMenu game;
    game.OpenMainPage();
    game.Hit(KeyButton1);
    while (game.Page() != PAGE_SLIDESHOW)
        game.TickMenu();

    Skip(game, 1 + 32 + 1 + 192);
    ASSERT_TRUE(game.IsRunning());
    EXPECT_FALSE(game.HasFile("gamesettings.ini"));

    // Many more steps are due than the show needs.
    Skip(game, 50);
    EXPECT_FALSE(game.IsRunning());
    EXPECT_EQ(game.ExitCode(), 0);
    EXPECT_TRUE(game.HasFile("gamesettings.ini"));
}

}  // namespace

/*
 * Plays one new player's whole way through the menus, from the first start to the exit, once by
 * keys and once by taps. WriteShortMissions first replaces the two missions, so each flight ends
 * by itself, and MenuPlayer turns every step into the input under test. The saved settings are
 * read only after the exit and must hold the choices made on the way.
 */
#include "frontend/widgets/layout_section.h"
#include "game/mission.h"
#include "tests/support/menu_player.h"
#include "tests/support/script_files.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace {

using Means = MenuPlayer::Means;

// The first mission is won by waiting and the survival mission lost, so that only the menus are played.
void WriteShortMissions(const MenuPlayer& game)
{
    // The text goes through fmt, so doubled braces come out single and the lone pair takes the
    // result that End returns.
    constexpr std::string_view Script = R"(
        long End() {{ return {}; }}
        void Init() {{ RegisterTimeEvent(5, End); }}
        long Done_GetStatus(long failed) {{ return failed; }})";
    WriteMissionScript(game, "missions/skerrowpack/01_first_flight.bin", fmt::format(Script, 1));
    WriteMissionScript(game, "missions/skerrowpack/scenes/freegame/free_m1.bin", fmt::format(Script, 2));
}

void FlyToTheResultAndContinue(MenuPlayer& game, int32_t shipRow = 0)
{
    // ASSERT macros only leave the function they stand in, so the callers wrap this one in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    ASSERT_NO_FATAL_FAILURE(game.LaunchShip(shipRow));
    ASSERT_TRUE(game.SkipToResults(1000));
    game.FollowBattleLink(u"*CONTINUE");
}

class NewPlayer : public testing::TestWithParam<Means> {};

TEST_P(NewPlayer, FindsTheWayThroughEveryPageAndHasTheChoicesSaved)
{
    MenuPlayer game(GetParam());
    WriteShortMissions(game);
    game.StartGame();
    ASSERT_EQ(game.Page(), PAGE_CONTROLS);
    game.Pick(10, MenuPlayer::RowOf("CONTROLS", "controls_check", 0));

    game.Back();
    ASSERT_EQ(game.Page(), PAGE_SETTINGS);
    const LayoutSection settings("SETTINGS");
    // Two row heights below the first check box, which is the third one.
    game.Pick(5, {0, settings.GetInt("settings_check_y") + 2 * settings.GetInt("settings_butt_dy")});

    game.CreatePilot(2, "MAPLE", Difficulty::Hard);
    game.Open(PAGE_HQ);
    game.Pick(1, MenuPlayer::RowOf("HQ", "hq_butt", 1));
    game.ChooseNextMission();
    ASSERT_NO_FATAL_FAILURE(FlyToTheResultAndContinue(game));
    ASSERT_EQ(game.Page(), PAGE_HQ);

    game.ChooseReplay(0);
    ASSERT_NO_FATAL_FAILURE(FlyToTheResultAndContinue(game));
    ASSERT_EQ(game.Page(), PAGE_REPLAY);

    game.ChooseSurvival();
    ASSERT_NO_FATAL_FAILURE(FlyToTheResultAndContinue(game, 1));
    ASSERT_EQ(game.Page(), PAGE_FREEGAME);
    // Row 1 was launched, while the flights before took row 0, so a choice left over from them
    // would show.
    EXPECT_EQ(game.App().PlayerShipName, game.App().Mission->ShipNames.at(1));

    game.Open(PAGE_HELP);
    game.Open(PAGE_CREDITS);
    game.ExitGame();
    EXPECT_EQ(game.ExitCode(), 0);

    const std::string saved = game.ReadFile("gamesettings.ini");
    // The pilot's line is given only up to a comma, since the search is for a part of the text.
    for (const char* line :
         {"ReverseControl=1\n", "DrawNebulas=0\n", "ActPilot=2\n", "FirstRun=0\n", "Pilot=\"MAPLE\",1,2,1,1,0,0,"})
        EXPECT_NE(saved.find(line), std::string::npos) << line << " in\n" << saved;
}

INSTANTIATE_TEST_SUITE_P(By, NewPlayer, testing::Values(Means::Keys, Means::Taps),
                         [](const auto& test) { return test.param == Means::Keys ? "Keys" : "Taps"; });

}  // namespace

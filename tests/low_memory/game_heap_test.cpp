/*
 * Plays the first stages of a game on a heap that refuses memory. The stages run in the order of
 * their table, and each relies on the state in which the one before it left the menu. The first
 * test compares the last frame of a run whose heap refuses every other request with that of an
 * undisturbed run. The second counts the requests of a single stage, then repeats that stage with
 * ever more of them granted and expects an orderly end.
 */
#include "engine/base/memory.h"
#include "tests/support/test_menu.h"

#include <gtest/gtest.h>

namespace {

constexpr std::string_view Settings = "[SETTINGS]\nFirstRun=0\nSoundVolume=3\n[PILOTS]\nPilot=\"ROOK\",12,0\n";

// Each of these does nothing more once the game has ended.

void StartUp(TestMenu& game)
{
    game.WriteFile("gamesettings.ini", Settings);
    game.Start();
}

void GoToHangar(TestMenu& game)
{
    game.Settle();
    game.Go(KeyEnter);
    game.Go(KeyButton4);
}

void LaunchAndFire(TestMenu& game)
{
    game.Go(KeyButton4);
    game.Press(KeyButton1);
    for (int32_t frame = 0; frame < 4; ++frame)
        game.Stall(1000);
}

using Stage = void (*)(TestMenu&);
constexpr Stage Stages[] = {StartUp, GoToHangar, LaunchAndFire};

void PlayStages(TestMenu& game, size_t count = std::size(Stages))
{
    for (const Stage stage : std::span(Stages).first(count))
        stage(game);
}

// The stages before the counted one are played first, so neither their requests nor those of the
// menu's construction are part of the difference.
size_t RequestsOf(size_t stage)
{
    TestMenu game;
    PlayStages(game, stage);
    const size_t before = game.host.heap.Requests();
    Stages[stage](game);
    return game.host.heap.Requests() - before;
}

TEST(ScarceMemory, ReliefForEveryRequestChangesNothingThatThePlayerSees)
{
    const auto lastFrame = [](bool scarce) {
        TestMenu game;
        if (scarce)
            game.host.heap.RefuseEveryOther();
        PlayStages(game);
        EXPECT_TRUE(game.IsInBattle());
        EXPECT_TRUE(game.host.dialogs.boxes.empty());
        return game.Frame();
    };
    EXPECT_TRUE(lastFrame(true) == lastFrame(false));
}

class ExhaustedMemory : public testing::TestWithParam<size_t> {};

// The heap goes on refusing, so a destructor that asks for memory on the way out is caught too.
TEST_P(ExhaustedMemory, EndsInTheReportAndLeavesNothingBehind)
{
    constexpr size_t Trials = 10;
    const size_t stage = GetParam();
    RequestsOf(stage);  // the pools grow only the first time
    const size_t requests = RequestsOf(stage);
    // No game exists at this point, so this is the level to which the count must return.
    const size_t blocks = MemBlocksInUse();

    for (size_t trial = 0; trial < Trials; ++trial) {
        // With 25 requests the trials grant 0, 2, 5, 7 and so on up to 22. The result stays below
        // the full number, so at least one request of the stage is refused.
        const size_t granted = requests * trial / Trials;
        SCOPED_TRACE(testing::Message() << granted << " of " << requests << " requests granted");
        TestMenu game;
        PlayStages(game, stage);
        // The refusals begin after the earlier stages, so that the shortage strikes in the stage
        // under test.
        game.host.heap.Refuse(SIZE_MAX, granted);
        Stages[stage](game);

        ASSERT_FALSE(game.IsRunning());
        EXPECT_EQ(game.ExitCode(), 1);
        // This has to stop the test on failure, as the next line reads the first box.
        ASSERT_EQ(game.host.dialogs.boxes.size(), 1u);
        EXPECT_TRUE(game.host.dialogs.boxes[0].text.starts_with("Not enough memory at "));
        EXPECT_EQ(game.ReadFile("gamesettings.ini"), Settings);
        // The menu object is still alive here, so the game must have given its blocks back when it
        // ended and not in its destructor.
        EXPECT_EQ(MemBlocksInUse(), blocks);
    }
}

INSTANTIATE_TEST_SUITE_P(Stages, ExhaustedMemory, testing::Range<size_t>(0, std::size(Stages)));

}  // namespace

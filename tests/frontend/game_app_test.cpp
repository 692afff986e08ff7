/*
 * Starts, restarts and closes a whole game to check which settings it loads, when it saves them
 * and that no state outlives a restart. Each test has its own TestGame, whose files stand for the
 * player's.
 */
#include "objects/laser_bolt.h"
#include "tests/support/test_game.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

constexpr Message RestartCommand{MessageId::PcCommand, 1};

TEST(GameApp, StartsWithItsOwnSettingsUnlessThePlayerHasSome)
{
    TestGame game;
    game.Start();
    EXPECT_TRUE(game.App().FirstRun);
    EXPECT_TRUE(game.App().Settings.AutoTarget && game.App().Settings.DrawGradient);
    EXPECT_TRUE(game.host.sound.format.has_value());

    game.WriteFile("gamesettings.ini", "[SETTINGS]\nSoundVolume=0\nMusicVolume=0\nActPilot=2\n");
    game.Send(RestartCommand);
    game.Advance(100);
    EXPECT_EQ(game.App().ActPilot, 2);
    EXPECT_FALSE(game.host.sound.format.has_value());
}

TEST(GameApp, DoesNotSaveItsDefaultPilotsOverAFileThatItCouldNotRead)
{
    TestGame game;
    // The link exists but its target does not, so reading the settings fails at the start although
    // the name is taken.
    std::filesystem::create_symlink("unplugged.ini", game.PathOf("gamesettings.ini"));
    game.Start();
    game.WriteFile("unplugged.ini", "the player's own");

    game.App().SaveSettings();
    EXPECT_EQ(game.ReadFile("gamesettings.ini.1"), "the player's own");
    EXPECT_TRUE(game.ReadFile("gamesettings.ini").starts_with("[SETTINGS]"));
}

TEST(GameApp, ARestartInMidFlightLeavesNothingBehindAndSavesNothing)
{
    // Counted outside the inner scope, so that the game's destructor has run before the second
    // count.
    const size_t blocksBefore = MemBlocksInUse();
    {
        TestGame game;
        const auto fly = [&] {
            // The lives come from Rand, so equal flights also show that the random numbers start
            // over.
            game.LaunchScript("void Init() { AddLife(Rand()); }");
            game.Hold(KeyButton1, 500);
            return std::array{ShotCount, game.Pilot().Lives, game.Pilot().MissionsPlayed};
        };
        const auto firstFlight = fly();
        // Without a shot the comparison of the counts would prove little.
        ASSERT_GT(ShotCount, 0);

        game.Send(RestartCommand);
        game.Advance(100);
        EXPECT_FALSE(game.IsInBattle());
        EXPECT_EQ(fly(), firstFlight);
        EXPECT_FALSE(game.HasFile("gamesettings.ini"));
    }
    EXPECT_EQ(MemBlocksInUse(), blocksBefore);
}

}  // namespace

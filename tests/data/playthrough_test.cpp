/*
 * Plays the game through its menus, with an AutoPilot at the controls: the whole campaign in one
 * test, survival in the other. Menu steps, flight and result page have to follow in the order in
 * which the game offers them. A failed ASSERT leaves just the helper it stands in, so callers wrap
 * the helpers in ASSERT_NO_FATAL_FAILURE to stop as well.
 */
#include "game/campaign.h"
#include "tests/support/auto_pilot.h"
#include "tests/support/default_data.h"
#include "tests/support/menu_player.h"
#include "tests/support/snapshot.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <set>

namespace {

constexpr int32_t MostAttempts = 4;
constexpr int32_t ShortestMission = 105;  // seconds; a lucky flight may stay just under two minutes
constexpr int32_t LongestMission = 300;
constexpr uint64_t LongestFlight = 30'000;  // ticks; survival takes about a third of that
// A multiple of the step by which FlyMission counts, so its remainder does reach 0: at the start
// and then after every 60 reactions.
constexpr uint64_t SnapshotTicks = 60 * AutoPilot::ReactionTicks;

class Playthrough : public testing::Test, public MenuPlayer {
protected:
    void SetUp() override
    {
        StartGame();
        CreatePilot(1, "ROBOT", Difficulty::Easy);
    }

    // Up to the result page.
    void FlyMission(const std::string& name)
    {
        // A new one for each flight, so that nothing is carried over from a failed attempt.
        AutoPilot autoPilot(*this);
        for (uint64_t ticks = 0; IsFlying(); ticks += AutoPilot::ReactionTicks) {
            // Ends a flight that neither succeeds nor fails, and names the last message to show
            // how far it came.
            ASSERT_LT(ticks, LongestFlight) << "stuck at: " << Scene().RadioText;
            if (ticks % SnapshotTicks == 0)
                Snapshot(fmt::format("{}_{:05}", name, ticks), Frame());
            autoPilot.Fly();
        }
        ASSERT_TRUE(IsInBattle()) << host.dialogs.debugOutput;
    }

    void WinMission(const std::string& name)
    {
        ASSERT_NO_FATAL_FAILURE(FlyMission(name));
        // The first flight is attempt 1, so a limit of 4 allows three replays; the assertion fails
        // when the fourth flight is lost too.
        for (int32_t attempt = 1; Scene().ScriptResult != MissionResult::Success; ++attempt) {
            ASSERT_LT(attempt, MostAttempts);
            FollowBattleLink(u"*REPLAY");
            ASSERT_NO_FATAL_FAILURE(FlyMission(name));
        }
    }
};

TEST_F(Playthrough, NewPilotWinsTheCampaignInAllTenShips)
{
    std::set<std::string> shipsFlown;
    for (int32_t number = 1; number <= DefaultMissionCount; ++number) {
        const std::string name = fmt::format("mission_{:02}", number);
        SCOPED_TRACE(name);
        ASSERT_NO_FATAL_FAILURE(ChooseNextMission());
        ASSERT_NO_FATAL_FAILURE(LaunchShip());
        // Noted after the launch, when the name is that of the ship in use.
        shipsFlown.insert(App().PlayerShipName);

        ASSERT_NO_FATAL_FAILURE(WinMission(name));
        EXPECT_GT(Pilot().MissionTime, ShortestMission) << "a step was skipped";
        EXPECT_LT(Pilot().MissionTime, LongestMission);
        // Progress stops at MaxProgress, so the last missions may not raise it. Reading the saved
        // pilot shows that the result was also stored.
        ASSERT_EQ(SavedPilot().Progress, std::min(number, SKPilot::MaxProgress));
        FollowBattleLink(u"*CONTINUE");
    }

    EXPECT_EQ(App().Campaign->GetMissions().Count(), DefaultMissionCount);
    EXPECT_EQ(SavedPilot().Name, "ROBOT");
    EXPECT_EQ(shipsFlown.size(), 10u);
}

TEST_F(Playthrough, SurvivalOverwhelmsThePilotAndKeepsTheScore)
{
    ChooseSurvival();
    LaunchShip();
    ASSERT_NO_FATAL_FAILURE(FlyMission("survival"));

    EXPECT_EQ(Pilot().Lives, 0);
    EXPECT_GT(Pilot().MissionLaserKills + Pilot().MissionMissileKills, 10);
    EXPECT_GT(Pilot().MissionScore, 0);
    // The pilot is new, so this first score must also be the best.
    EXPECT_EQ(SavedPilot().BestScore, Pilot().MissionScore);
}

}  // namespace

/*
 * Plays whole missions through the same keys and taps a player would use, with an autopilot to fly
 * where a win or a score is needed. The tests fix only who survives, then compare the result page
 * with the saved record, since the exact kills and times depend on the flight. Every wait for a
 * flight to end has a limit in ticks, so a mission that never ends fails the test instead of
 * hanging it. The last test watches memory over many restarts.
 */
#include "tests/game/battle/battle_fixture.h"
#include "tests/support/auto_pilot.h"
#include "tests/support/snapshot.h"

namespace {

// Missions of the default data, flown by keys and taps alone.
class Playthrough : public BattleFixture {
protected:
    Playthrough() { StartGame(); }

    void LaunchNextMission()
    {
        ChooseNextMission();
        LaunchShip();
    }

    // These two decide who wins, so that the tests hold however the missions are balanced.
    void ProtectThePlayer() { Player().Invulnerable = true; }
    void DoomThePlayer()
    {
        Player().Invulnerable = false;
        // With the maximum at 0 as well, the shield has nothing to recharge to, and a hull of 1
        // falls to the next damage.
        Player().Shield = Player().MaxShield = 0;
        Player().Hull = 1;
    }
};

constexpr uint64_t LongestFlight = 40'000;  // in ticks

TEST_F(Playthrough, AMissionIsRestartedAndThenWon)
{
    LaunchNextMission();
    Hold(KeyButton3, 500);
    Tap(PauseButton);
    // One step down from the first entry of the pause menu is the restart, as the tick count of 0
    // shows.
    Hit(KeyDown);
    Hit(KeyEnter);
    ASSERT_EQ(Scene().TickCount, 0);

    ProtectThePlayer();
    AutoPilot autoPilot(*this);
    bool jumped = false;
    while (!IsMenuShown() && Scene().TickCount < LongestFlight) {
        autoPilot.Fly();
        // The tunnel phase is passing, so it is remembered here and not looked for after the
        // flight.
        jumped |= Scene().HyperspaceState == HyperspacePhase::Tunnel;
    }
    // Also catches a loop that stopped at the tick limit, as no result page would be up then.
    ASSERT_EQ(ShownPage(), "GOOD2");
    Snapshot("won", Frame());
    EXPECT_TRUE(jumped);
    EXPECT_EQ(TextOf("REPLAYED_4"), "1");

    const SKPilot saved = SavedPilot();
    // The flight before the restart counts as played but not as completed or lost, hence 2 played
    // and 1 completed.
    EXPECT_EQ((std::array{saved.Progress, saved.MissionsPlayed, saved.MissionsCompleted, saved.ShipsLost}),
              (std::array{1, 2, 1, 0}));
    // Ticks times the update period give milliseconds. The scene's count began again at 0 with the
    // restart, so this covers the winning flight.
    EXPECT_EQ(saved.PlayingTime, Scene().TickCount * Battle().GetUpdatePeriod() / 1000);
    EXPECT_GT(saved.LaserKills + saved.MissileKills, 0);
    EXPECT_GE(saved.LaserShots, saved.LaserHits);
    EXPECT_GE(saved.MissileHits, saved.MissileKills);
    EXPECT_EQ(TextOf("SHIPS_4"), std::to_string(saved.LaserKills + saved.MissileKills));

    Hit(KeyEnter);
    EXPECT_EQ(host.sound.music.value().name, "music/title.xm");
    // The title music is already playing at this point, but the headquarters page is checked only
    // after things have settled.
    Settle();
    EXPECT_EQ(Page(), PAGE_HQ);
}

TEST_F(Playthrough, AMissionIsLostAndThenAborted)
{
    constexpr int32_t Convoy = 2;
    Pilot().Progress = Convoy;
    LaunchNextMission();
    DoomThePlayer();
    ASSERT_TRUE(SkipToResults(LongestFlight));
    EXPECT_EQ(ShownPage(), "BAD2");
    const SKPilot lost = SavedPilot();
    EXPECT_EQ(lost.Progress, Convoy);
    // The doomed flight may end with the ship lost or with the mission failed, and exactly one of
    // the two may be counted.
    EXPECT_EQ(lost.ShipsLost + lost.Status2Count, 1);

    TapOn("RETRY");
    // A stall of 1500 ms adds one whole second to the playing time below. The aborted flight
    // counts as played, but neither as a loss nor as progress.
    Stall(1500);
    Tap(PauseButton);
    TapOn("ABORT");
    EXPECT_FALSE(IsInBattle());
    EXPECT_EQ(Pilot().MissionsPlayed, 2);
    EXPECT_EQ(Pilot().PlayingTime, lost.PlayingTime + 1);
    EXPECT_EQ(Pilot().Progress, Convoy);
    EXPECT_EQ(Pilot().ShipsLost + Pilot().Status2Count, 1);
}

TEST_F(Playthrough, SurvivalRunsThroughItsThreeLives)
{
    ChooseSurvival();
    LaunchShip();

    ProtectThePlayer();
    AutoPilot autoPilot(*this);
    // The score has to rise above 0, or the last death would not lead to the page for a new
    // record.
    while (Pilot().MissionScore == 0 && Scene().TickCount < LongestFlight)
        autoPilot.Fly();
    autoPilot.ReleaseKeys();
    Snapshot("survival", Frame());
    Press(KeyButton4);

    for (int32_t lives = 3; lives > 0; --lives) {
        ASSERT_FALSE(IsMenuShown());
        // Has to be done again for each life, because a respawn refills the hull.
        DoomThePlayer();
        ASSERT_TRUE(SkipUntil([&] { return Player().Exploding; }, LongestFlight));
        // The life is still counted while the ship explodes; it is taken when the explosion ends.
        EXPECT_EQ(Pilot().Lives, lives);
        Tick(4);
        Snapshot("death", Frame());
        ASSERT_TRUE(SkipUntil([&] { return Pilot().Lives == lives - 1; }, 300));
    }

    EXPECT_EQ(ShownPage(), "SURVGOOD");
    const SKPilot saved = SavedPilot();
    EXPECT_EQ(TextOf("SCORE_7"), std::to_string(saved.BestScore));
    // Survival must leave the campaign's counters alone.
    EXPECT_EQ(saved.MissionsPlayed + saved.ShipsLost + saved.Progress, 0);
}

TEST_F(Playthrough, FiftyRestartsLeaveTheHeapWhereTheFirstLeftIt)
{
    // Returns both memory figures right after a restart, so that each sample is taken at the same
    // point of the cycle.
    const auto flyAndRestart = [&] {
        Press(KeyButton1);
        Stall(1000);
        Tap(PauseButton);
        TapOn("RESTART");
        return std::pair{MemBlocksInUse(), host.heap.BytesInUse()};
    };

    // The radio picks its chatter at random, and each new sound would stay in the cache.
    App().SetSoundVolume(0);
    App().SetMusicVolume(0);
    LaunchNextMission();
    // The baseline is taken after one full round, since the first flight may load things that
    // later ones reuse. With it, the 48 rounds of the loop and the last one make 50 restarts, and
    // the launch makes 51 missions played.
    const auto afterFirst = flyAndRestart();
    for (int32_t restarts = 1; restarts < 49; ++restarts)
        flyAndRestart();
    EXPECT_EQ(flyAndRestart(), afterFirst);
    EXPECT_EQ(Pilot().MissionRestarts, 50);
    EXPECT_EQ(Pilot().MissionsPlayed, 51);
}

}  // namespace

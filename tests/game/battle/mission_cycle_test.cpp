/*
 * Flies short scripted missions from launch to result page and checks the page, the saved pilot
 * record and what a respawn gives back. Instead of playing, the tests plant state in the player,
 * battle and scene, such as a nearly finished explosion or a script result, and let the next ticks
 * carry it to its outcome. Shot counts reach the saved record even from a flight that was
 * restarted, while the page covers the last flight alone. Several checks depend on exact tick
 * counts, so planting, ticking and checking must keep their order.
 */
#include "game/mission.h"
#include "render3d/scene/camera.h"
#include "tests/game/battle/battle_fixture.h"
#include "tests/support/frames.h"
#include "tests/support/snapshot.h"

#include <fmt/core.h>

namespace {

class MissionCycle : public BattleFixture {
protected:
    // Leaves the ship one tick before its death ends the mission or a life.
    void DieAlmost()
    {
        // Hull 0 sets off the explosion during the three ticks, and only then can its step be
        // moved on. From 149 the next tick reaches 150, the end of a short explosion, which is why
        // the long one is ruled out first.
        constexpr int32_t ShortDeathTicks = 150;
        Player().IsLongExplosion = false;
        Player().Hull = 0;
        Tick(3);
        Player().ExplosionStep = ShortDeathTicks - 1;
    }
};

// Doubled braces come out of fmt as single ones; the two {} take the value End returns and any
// extra script functions. A script's own Done_GetStatus, passed as more, can change which page a
// result leads to.
std::string EndingWith(int32_t result, std::string_view more = {})
{
    return fmt::format(R"(
        void Init() {{ LoadBackground("Ember"); SetFogColor(60, 12, 14, 10, 2, 14); RegisterTimeEvent(5, End); }}
        long End() {{ return {}; }}
        {})",
                       result, more);
}

TEST_F(MissionCycle, ThePageAndTheRecordFollowTheResult)
{
    // A won mission 4 moves progress to 5, but mission 15 leaves it at 15 and adds no completed
    // mission. Result 2 alone costs a ship and shows BAD2; with a status of failed + 1 it shows
    // BAD and counts in Status2Count instead, and 7 with failed + 3 counts nowhere. The replays
    // leave the whole record alone.
    const struct {
        GameMode mode;
        int32_t mission, result;
        std::string_view status;
        std::string page;
        int32_t progress, completed, lost, failed;
    } cases[] = {
        {MODE_CAMPAIGN, 4, 1, "", "GOOD2", 5, 1, 0, 0},
        {MODE_CAMPAIGN, 0, 2, "", "BAD2", 0, 0, 1, 0},
        {MODE_CAMPAIGN, 5, 2, "long Done_GetStatus(long failed) { return failed + 1; }", "BAD", 5, 0, 0, 1},
        {MODE_CAMPAIGN, 11, 7, "long Done_GetStatus(long failed) { return failed + 3; }", "BAD3", 11, 0, 0, 0},
        {MODE_CAMPAIGN, 15, 1, "", "GOOD", 15, 0, 0, 0},
        {MODE_REPLAY, 13, 1, "", "GOOD3", 1, 0, 0, 0},
        {MODE_REPLAY, 14, 2, "", "BAD", 1, 0, 0, 0},
    };

    Start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mission);
        // Replaces the whole pilot, so the counters not named here return to their defaults and
        // nothing carries over from the case before.
        Pilot() = {.Name = "TEST", .Progress = c.mode == MODE_CAMPAIGN ? c.mission : 1};
        Battle().SetReplayMission(c.mission);
        LaunchScript(EndingWith(c.result, c.status), c.mode);
        ASSERT_TRUE(SkipToResults());
        EXPECT_EQ(ShownPage(), c.page);
        Snapshot("result_" + c.page, Frame());

        const SKPilot saved = SavedPilot();
        EXPECT_EQ(saved.MissionsPlayed, c.mode == MODE_CAMPAIGN ? 1 : 0);
        EXPECT_EQ((std::array{saved.Progress, saved.MissionsCompleted, saved.ShipsLost, saved.Status2Count}),
                  (std::array{c.progress, c.completed, c.lost, c.failed}));

        // The next case launches from outside a battle, so this one has to be left first.
        TapOn("CONTINUE");
        EXPECT_FALSE(IsInBattle());
    }
}

TEST_F(MissionCycle, TheResultPageShowsThisFlightsFigures)
{
    LaunchScript("void Init() {}");
    // These 50 shots belong to the flight that is restarted: the record keeps them, 50 + 3 = 53,
    // but the page must show only the later 3.
    Battle().CountLaserShots(50);
    Tap(PauseButton);
    TapOn("RESTART");

    Battle().CountLaserShots(3);
    Battle().CountLaserHit();
    Battle().CountLaserHit();
    Battle().CountLaserKill();
    // A missile kill without a missile shot leaves 0/0, which must read 0% and not divide by zero.
    // Together with the laser kill it makes the 2 ships of the page.
    Battle().CountMissileKill();
    Scene().AddScore(1250);
    Battle().SetPace(Difficulty::Normal);
    // At 32 ms a tick, 11:02:04 or 39,724 s is exactly 1,241,375 ticks. The few ticks until the
    // page appears stay below a second and vanish in the rounding.
    Scene().TickCount = (11 * 3600 + 2 * 60 + 4) * 1000 / 32;
    Scene().ScriptResult = MissionResult::Success;
    ASSERT_TRUE(SkipToResults());

    EXPECT_EQ(TextOf("SHIPS_4"), "2");
    // Two hits in three shots are 66.7%, cut to 66.
    EXPECT_EQ(TextOf("LASERHIT_4"), "2/3  66%");
    EXPECT_EQ(TextOf("MISSILEHIT_4"), "0/0  0%");
    EXPECT_EQ(TextOf("TIME_4"), "11:02:04");
    EXPECT_EQ(TextOf("REPLAYED_4"), "1");

    const SKPilot saved = SavedPilot();
    // The launch and the restart each count as a mission played.
    EXPECT_EQ(saved.MissionsPlayed, 2);
    EXPECT_EQ(saved.LaserShots, 53);
    EXPECT_EQ(saved.PlayingTime, 11 * 3600 + 2 * 60 + 4);
    EXPECT_EQ(saved.BestScore, 1250);
}

TEST_F(MissionCycle, DeathAndAScriptResultInOneTickCountOnce)
{
    LaunchScript("void Init() {}");
    DieAlmost();
    // Set between the last two steps of the explosion, so death and success fall into the same
    // tick. Death must win: one ship lost and no progress.
    Scene().ScriptResult = MissionResult::Success;
    Tick(3);
    EXPECT_EQ(ShownPage(), "BAD2");
    EXPECT_EQ(SavedPilot().ShipsLost, 1);
    EXPECT_EQ(SavedPilot().Progress, 0);
}

TEST_F(MissionCycle, ARespawnUndoesTheDeath)
{
    LaunchScript(R"(void Init() { LoadBackground("Home"); SetFogColor(10, 30, 74, 2, 4, 20); })", MODE_SURVIVAL);
    Tick(2);
    // One cockpit pixel stands for the whole cockpit: it differs during the explosion and for a
    // while after the respawn, then returns to this value.
    const Pixel cockpit = PixelAt(240, 630);
    const int32_t aim = Scene().GetCamera()->CentreY;
    Hold(KeyButton3, 500);
    Hold(KeyLeft, 300);
    // An emptied bay, like the keys held above, gives the respawn something to undo; without it
    // the checks on ammunition and heading would pass untouched.
    Player().Bays[1]->Ammo = 0;

    DieAlmost();
    EXPECT_NE(PixelAt(240, 630), cockpit);
    // Pausing is refused while the ship explodes and works again once the cockpit is back.
    Tap(PauseButton);
    EXPECT_FALSE(IsMenuShown());

    // The tick that ends the explosion also takes the life and puts the ship back near the origin,
    // facing along z.
    Tick();
    EXPECT_EQ(Pilot().Lives, 2);
    EXPECT_EQ(Scene().GetCamera()->CentreY, aim);
    EXPECT_FALSE(Player().Exploding);
    EXPECT_TRUE(Player().IsCollide);
    EXPECT_EQ(Player().Hull, Player().MaxHull);
    EXPECT_EQ(Player().Forward().z, FixedOne);
    EXPECT_LT(Player().Position.z, FixedOne / 4);
    EXPECT_EQ(Player().Bays[1]->Ammo, Player().Bays[1]->Load);
    EXPECT_EQ(Player().Bays[3]->Ammo, 0);  // smart bombs must be found

    Tick(15);
    Snapshot("respawn", Frame());
    EXPECT_NE(PixelAt(240, 630), cockpit);
    Tick(10);
    EXPECT_EQ(PixelAt(240, 630), cockpit);
    Tap(PauseButton);
    EXPECT_TRUE(IsMenuShown());
}

TEST_F(MissionCycle, OnlyAHigherScoreIsANewRecord)
{
    LaunchScript(EndingWith(2), MODE_SURVIVAL);
    // Both flights end with the same script result and 900 points, so the page depends on the
    // record alone: 900 beats the empty record, but on the retry it merely equals it.
    for (const std::string page : {"SURVGOOD", "SURVBAD"}) {
        Scene().AddScore(900);
        ASSERT_TRUE(SkipToResults());
        EXPECT_EQ(ShownPage(), page);
        Snapshot("result_" + page, Frame());
        if (page == "SURVGOOD") {
            EXPECT_EQ(TextOf("HISCORE_7"), "New Hiscore:");
        }
        TapOn("RETRY");
    }
    EXPECT_EQ(SavedPilot().BestScore, 900);
}

TEST_F(MissionCycle, TheScriptMayUseTheScreenFromItsStart)
{
    LaunchScript(R"(void Init() {
        SetFadeLayer(0, 255, 0, 32, 4);
        WriteText("ONE", 200, 0, 200);
        WriteText2("TWO", 200, 0, 240);
        SetPackageIcon(9, "Three");
        AddLife(1);
    })");
    // One life to begin with and one from the script, added while Init was still running.
    EXPECT_EQ(Pilot().Lives, 2);

    Tick(3);
    EXPECT_EQ(PixelAt(240, 630), Green);
    Tick(2);
    EXPECT_NE(PixelAt(240, 630), Green);

    // A spare life is of no use outside survival.
    DieAlmost();
    Tick();
    EXPECT_EQ(ShownPage(), "BAD2");
}

TEST_F(MissionCycle, AScriptedPauseHoldsTheSceneButNotTheCountdownToAJump)
{
    LaunchScript("void Init() {} void cb_HyperSpaceJumpPressed() { AddScore(1); }", MODE_SURVIVAL);
    Tick(2);
    const uint64_t ticks = Scene().TickCount;
    // The pause holds the scene for six ticks, yet the jump fires on the fourth. Of the seven
    // ticks run below, only 7 - 6 = 1 reaches the scene's own count.
    Battle().PauseGame(6);
    Battle().PressJump(4);

    Tick(3);
    EXPECT_EQ(Pilot().MissionScore, 0);
    Tick();
    EXPECT_EQ(Pilot().MissionScore, 1);
    EXPECT_EQ(Pilot().Lives, 1);
    Tick(3);
    EXPECT_EQ(Scene().TickCount, ticks + 1);
}

TEST_F(MissionCycle, AMissionWithoutAPlayerEndsInTheFileReport)
{
    LaunchScript("void Init() {}");
    // The restart builds the scene from these names, and with no player ship among them the
    // program closes with a single error box instead of flying on.
    App().Mission->ShipNames = {"Enemy_Sloop"};
    Tap(PauseButton);
    TapOn("RESTART");

    EXPECT_FALSE(IsRunning());
    ASSERT_EQ(host.dialogs.boxes.size(), 1);
    EXPECT_EQ(host.dialogs.boxes[0].text, "Failed to open file:\ntest.def\nexiting application.");
}

}  // namespace

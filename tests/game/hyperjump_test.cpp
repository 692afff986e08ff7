/*
 * Sends a scene through hyperspace jumps and checks the outcome by its state, the script's log and
 * the mission result. A small script either answers the request for a jump or starts one with
 * DoHyperJump. A full jump passes through Tunnel, Arrival and Off in that order, so the last test
 * stops at each phase to see what has been swapped out or brought back.
 */
#include "objects/player.h"
#include "objects/space_dust.h"
#include "render3d/background/background.h"
#include "tests/support/picture_files.h"
#include "tests/support/test_world.h"

#include <gtest/gtest.h>

namespace {

TEST(HyperJump, IsGrantedOnlyWhenEnabledAndFlaggedOrElseForced)
{
    TestWorld world({.script = R"(
        void Init() {}
        void Enable(long flag) { EnableHyperJump(flag); }
        void Flag(long flag) { SetJumpFlag(flag); }
        long cb_HyperSpaceJumpPressed() { return 1; })"});
    const struct {
        int32_t enabled, flag;
        // An enabled value of 2 is refused just as a flag of -1 is, while force wins even with 0
        // and -1.
        bool forced, granted;
    } cases[] = {{1, 0, false, true}, {2, 0, false, false}, {1, -1, false, false}, {0, -1, true, true}};

    for (const auto& c : cases) {
        // The second case expects None right after a Success, so each case needs a fresh start.
        world.Restart();
        world.scene->AskScript("Enable", c.enabled);
        world.scene->AskScript("Flag", c.flag);
        world.scene->RadioTimer = 50;
        world.scene->HyperJumpPressed(c.forced);
        EXPECT_EQ(world.scene->ScriptResult, c.granted ? MissionResult::Success : MissionResult::None);
        EXPECT_EQ(world.scene->RadioTimer, c.granted ? 0 : 50);
    }
}

TEST(HyperJump, ATargetThatIsACallbackRunsAtOnceEvenFromInit)
{
    TestWorld world({.script = R"(
        void Init() { DoHyperJump("cb_Area"); Log("back"); }
        long cb_Area() { Log("area"); return 1; })"});

    // "area" comes before "back" because the callback finishes inside DoHyperJump, and no phase of
    // hyperspace is entered.
    EXPECT_EQ(world.TakeLog(), (Lines{"area", "back"}));
    EXPECT_EQ(world.scene->HyperspaceState, HyperspacePhase::Off);
}

TEST(HyperJump, LeavesTheOldAreaAndItsEventsBehindAndBuildsTheNext)
{
    TestWorld world({.script = R"(
        resource old;
        void Init() { old = CreateObject("Rock", "Old"); SetPosition(old, 50.0, 0.0, 0.0); RegisterTimeEvent(150, "Late"); }
        void Late() { Log("late"); }
        void cb_HyperSpaceJumpPressed() { Log("pressed"); DoHyperJump("NextArea"); }
        void NextArea() { CreateObject("Rock", "New"); Log("old is " + GetProperty(old, "Name")); })"});
    SKScene& scene = *world.scene;
    constexpr uint32_t Flags = G3DBackground::HasPictures | G3DBackground::HasStars;
    CSpriteLayer sky;
    G3DBackground background(sky, Flags);
    background.StarNum = 10;
    WriteImage(world.device, "nebula.bmp", 8, 8, White);
    background.AddBitmap("nebula.bmp", 0, 0, 0, 0);
    scene.Background = &background;
    scene.Dust = std::make_unique<SpaceDust>(scene);
    const SKObject* dust = scene.Dust.get();
    const auto reach = [&](HyperspacePhase phase) {
        return world.TickUntil([&] { return scene.HyperspaceState == phase; }, 200);
    };

    scene.HyperJumpPressed(true);
    // The second press comes while a jump is under way and is ignored: the log below holds
    // "pressed" only once.
    scene.HyperJumpPressed(true);
    ASSERT_TRUE(reach(HyperspacePhase::Tunnel));
    EXPECT_EQ(scene.FindObject("Old"), nullptr);
    EXPECT_NE(scene.Dust.get(), dust);
    EXPECT_EQ(background.Flags, G3DBackground::HasStars);
    EXPECT_FALSE(sky.GetSprites().At(0).IsVisible());

    ASSERT_TRUE(reach(HyperspacePhase::Arrival));
    EXPECT_NE(scene.FindObject("New"), nullptr);
    // The tunnel had dust of its own; the old dust was kept aside and now returns.
    EXPECT_EQ(scene.Dust.get(), dust);
    EXPECT_EQ(background.Flags, Flags);
    EXPECT_EQ(background.StarNum, 0);

    ASSERT_TRUE(reach(HyperspacePhase::Off));
    EXPECT_FALSE(world.Player().InHyperspace);
    EXPECT_NEAR(world.Player().Position.z >> FixedShift, 1365, 2);
    // The handle to the old rock reads as -1 in the new area, and "late" is missing because the
    // timer went with the old area.
    EXPECT_EQ(world.TakeLog(), (Lines{"pressed", "old is -1"}));
}

}  // namespace

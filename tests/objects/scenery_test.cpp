/*
 * Checks rocks, pickups and space dust through what a whole world does with them: the orientation
 * after a tick, the player's shield and the script log after a pickup, and the rendered pixels of
 * the dust.
 */
#include "objects/player.h"
#include "objects/space_dust.h"
#include "render3d/scene/camera.h"
#include "tests/objects/ships.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(Asteroid, AddsUpRatesBelowOneStepATick)
{
    TestWorld world({.hasPlayer = false});
    SKObject& rock = world.Spawn("Rock");
    // The first tick turns the rock by one whole step and keeps the half; the second adds 1.5 to
    // it and turns by two, which makes three.
    TestWorld::Configure(rock, "Rotation = _1.5, _0, _0");

    world.Tick();
    EXPECT_EQ(rock.Orientation, Mat3::RotationX(1));
    world.Tick();
    EXPECT_EQ(rock.Orientation, Mat3::RotationX(3));
}

TEST(Pickup, IsTakenOnceByThePlayerAndGoesWithoutAnExplosion)
{
    // Heal adds 500 but stops at 2000, so 1900 does not become 2400.
    const struct {
        const char* kind;
        int32_t shieldBefore, shieldAfter;
    } cases[] = {{"Crate", 900, 900}, {"Heal", 900, 1400}, {"Heal", 1900, 2000}};

    for (const auto& c : cases) {
        TestWorld world({.script = R"(
            long Init() { RegisterObjPickedUp("Prize", "Taken"); return 0; }
            long Taken(resource prize, resource again) { Log(GetProperty(prize, "Name")); return 0; }
        )"});
        SKPlayer& player = world.Player();
        player.Shield = c.shieldBefore;
        player.TargetSpeed = player.MaxSpeed;
        // A handle is kept because the object goes away during the test, after which Get() yields
        // null.
        const ObjectHandle prize = world.Spawn(c.kind, "Prize", 0, 0, 5).Handle;

        ASSERT_TRUE(world.TickUntil([&] { return !prize.Get(); }, 100));
        EXPECT_EQ(world.TakeLog(), Lines{"Prize"});
        EXPECT_EQ(player.Shield, c.shieldAfter);
        EXPECT_EQ(CountOf(world.scene->Effects), 0);
    }
}

TEST(Pickup, CanBeShotBeforeItIsTaken)
{
    TestWorld world;
    const SKObject& crate = world.Spawn("Crate", "", 0, 0, 10);
    world.Player().FireHeld = true;
    EXPECT_TRUE(world.TickUntil([&] { return crate.Exploding; }, 40));
}

TEST(SpaceDust, SlidesPastTheCameraAndRepeatsEveryFourUnits)
{
    TestWorld world({.hasPlayer = false});
    world.scene->Dust = std::make_unique<SpaceDust>(*world.scene);
    const auto viewFrom = [&](int32_t x, int32_t y, int32_t z) {
        world.scene->GetCamera()->Position = {ToFixed(x), ToFixed(y), ToFixed(z)};
        return world.Render();
    };

    // The view takes in 4 % of the cube: a dozen specks of four pixels.
    const std::vector<Pixel> view = viewFrom(1, 1, 1);
    // Twelve specks of four pixels make about 48 lit pixels, well inside the two bounds.
    const auto lit = std::ranges::count_if(view, [](Pixel pixel) { return pixel != 0; });
    EXPECT_GT(lit, 8);
    EXPECT_LT(lit, 120);

    // Two units are half the period, so the picture must differ.
    EXPECT_FALSE(viewFrom(1, 1, 3) == view);
    // The camera is moved by -4, 4 and -20004 from the first view, each a multiple of four.
    EXPECT_TRUE(viewFrom(-3, 5, -20003) == view);
}

}  // namespace

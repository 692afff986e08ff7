/*
 * Flies rockets in worlds without a player and checks whom they damage, whom the victim's script
 * sees as attacker, and when they burn out. The first two tests tick until the rocket's Exploding
 * flag is set and then read the damage from MaxHull minus Hull; the last counts exact ticks and
 * the objects left in the scene.
 */
#include "objects/rocket.h"
#include "tests/objects/ships.h"

#include <gtest/gtest.h>

namespace {

TEST(Rocket, HitsAMovingTargetOnlyIfItHomes)
{
    for (const bool homing : {true, false}) {
        TestWorld world({.hasPlayer = false});
        SKObject& runner = SpawnDummy(world, "Blue", 15, -12, 15);
        // Has to follow SpawnDummy, whose configuration sets Speed to zero.
        runner.Speed = ToFixed(0.125);
        auto& rocket = world.Spawn<SKRocket>("Rocket");
        rocket.SetTarget(&runner);
        rocket.Homing = homing;

        ASSERT_TRUE(world.TickUntil([&] { return rocket.Exploding; }, 130));
        // The rocket explodes in both rounds, so only the damage tells a hit from a miss.
        EXPECT_EQ(runner.MaxHull - runner.Hull, homing ? 300 : 0);
    }
}

TEST(Rocket, OutlivesItsLauncherAndThenAttacksInNobodysName)
{
    TestWorld world({.script = R"(void Init() {}
                                  void Attacked(resource attacker) { Log(attacker == 0 ? "nobody" : "somebody"); })",
                     .hasPlayer = false});
    SKObject& victim = SpawnDummy(world, "Blue", 0, 0, 15);
    victim.AttackedHandler = "Attacked";
    SKObject& launcher = SpawnDummy(world, "Red", 0, 0, -15);
    SKObject& rocket = world.Spawn("Rocket");
    rocket.Owner = launcher.Handle;
    world.scene->DeleteObject(launcher);

    ASSERT_TRUE(world.TickUntil([&] { return rocket.Exploding; }, 130));
    EXPECT_EQ(victim.MaxHull - victim.Hull, 300);
    EXPECT_EQ(world.TakeLog(), Lines{"nobody"});
}

TEST(Rocket, BurnsOutAndTakesItsExhaustWithIt)
{
    constexpr std::string_view Exhaust = R"(RocketSpr = "glow.spr", "glow.spr", "glow.spr")";
    TestWorld world({.hasPlayer = false});
    SKObject& rocket = world.Spawn("Rocket");
    TestWorld::Configure(rocket, "TTL = 10");
    TestWorld::Configure(rocket, Exhaust);
    // Configuring the exhaust again replaces the first one: the scene still holds one effect after
    // nine ticks.
    TestWorld::Configure(rocket, Exhaust);

    world.Tick(9);
    EXPECT_FALSE(rocket.Exploding);
    EXPECT_EQ(CountOf(world.scene->Effects), 1);
    world.Tick();
    EXPECT_TRUE(rocket.Exploding);

    // An exhaust given to a rocket that is already exploding must vanish with it too.
    TestWorld::Configure(rocket, Exhaust);
    world.Tick(10);
    EXPECT_EQ(CountOf(world.scene->Objects), 0);
    EXPECT_EQ(CountOf(world.scene->Effects), 0);
}

}  // namespace

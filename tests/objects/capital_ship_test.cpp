/*
 * Sets up a cruiser with four guns in a world without a player and watches what it fires, when it
 * holds its fire, when its shield flashes and how it spins. Settings are applied as text after
 * spawning, so a later text overrides an earlier one. Bolts are found in the scene's own list and
 * flashes among its effects.
 */
#include "objects/capital_ship.h"
#include "tests/objects/ships.h"

#include <gtest/gtest.h>

namespace {

SKCapitalShip& SpawnCruiser(TestWorld& world)
{
    auto& cruiser = world.Spawn<SKCapitalShip>("Capital");
    // The fixed seed makes the choice of gun positions repeatable, on which the test of the
    // corners depends.
    TestWorld::Configure(cruiser, "EnemyGroup = \"Blue\"\nFireRate = 20\nGunNum = 4\nGunSeed = 1");
    return cruiser;
}

TEST(CapitalShip, TurretsHitATargetThatCrossesInFront)
{
    TestWorld world({.hasPlayer = false});
    SpawnCruiser(world);
    SKObject& runner = SpawnDummy(world, "Blue", 30, 0, -10);
    runner.Speed = ToFixed(0.125);  // three units while a bolt is on its way

    world.Tick(160);
    // The lost hull is counted in hits of 50, so at least 1000 must be gone.
    EXPECT_GE((runner.MaxHull - runner.Hull) / 50, 20);  // of some 27 that have had the time to arrive
}

TEST(CapitalShip, GunsTakeTurnsEachFromItsOwnVertex)
{
    TestWorld world({.hasPlayer = false});
    SpawnCruiser(world);
    SpawnDummy(world, "Blue", 0, 0, 40);

    // The seed 1 draws 41, 18467, 6334 and 26500: the cube's corners 1, 3, 6 and 4. Gun 1 is the first to fire.
    const Point corners[] = {{2, 2}, {-2, 2}, {-2, -2}, {2, -2}, {2, 2}};
    // Each corner is the draw's remainder by eight, as in 18467 = 8 * 2308 + 3. The list of
    // corners ends as it began because the fifth shot is gun 1's again.
    int32_t fired = 0;
    for (const Point corner : corners) {
        world.Tick(5);
        // The latest bolt must come first in this list, since its front is compared with the
        // corner of the gun that has just fired.
        const auto& bolts = world.scene->GetListed();
        ASSERT_EQ(CountOf(bolts), ++fired);
        EXPECT_NEAR(InUnits((*bolts.begin()).Position.x), corner.x, 0.2);
        EXPECT_NEAR(InUnits((*bolts.begin()).Position.y), corner.y, 0.2);
    }
}

TEST(CapitalShip, HoldsItsFireWhenItCannotOrNeedNotShoot)
{
    const char* const reasons[] = {"System = 0",   "GunNum = 0",        "FireRate = 3",
                                   "AIStatus = 8", "EnemyGroup = \"\"", "Position = _-15, _-15, _0"};
    for (const char* reason : reasons) {
        TestWorld world({.hasPlayer = false});
        TestWorld::Configure(SpawnCruiser(world), reason);
        SpawnDummy(world, "Blue", 0, 0, 20);
        world.Tick(10);
        EXPECT_EQ(CountOf(world.scene->GetListed()), 0) << reason;
    }
}

TEST(CapitalShip, ShieldFlashesOnlyWhenSomeOfItIsLeft)
{
    TestWorld world({.hasPlayer = false});
    SKCapitalShip& cruiser = SpawnCruiser(world);
    cruiser.Invulnerable = 1;  // and so without a flash of the hit itself

    // In turn the flash is missing because no animation is set, missing because the hit uses up
    // the whole shield, and present because one point remains. The shield is read anew for each
    // hit.
    cruiser.OnEvent(ObjectMessage::LaserHit({1}));
    TestWorld::Configure(cruiser, "ShieldHit = \"glow.spr\"");
    cruiser.OnEvent(ObjectMessage::LaserHit({cruiser.Shield}));
    EXPECT_EQ(CountOf(world.scene->Effects), 0);

    cruiser.OnEvent(ObjectMessage::LaserHit({cruiser.Shield - 1}));
    EXPECT_EQ(CountOf(world.scene->Effects), 1);
}

TEST(CapitalShip, SpinsByItsRotation)
{
    TestWorld world({.hasPlayer = false});
    SKCapitalShip& cruiser = SpawnCruiser(world);
    TestWorld::Configure(cruiser, "Rotation = _0, _64, _0");
    // Sixteen steps of 64 make 1024, a quarter turn, which brings the nose from z round to x.
    world.Tick(16);
    EXPECT_NEAR(InUnits(cruiser.Forward().x), 1, 0.001);
}

}  // namespace

/*
 * Checks how a mine picks a target, shoots from where it stands and blows up. The tests step the
 * world to the tick before a change and then one further, so they pin the exact length of the
 * search interval and of both stages of the explosion.
 */
#include "objects/mine.h"
#include "tests/objects/ships.h"

#include <gtest/gtest.h>

namespace {

SKMine& SpawnMine(TestWorld& world)
{
    auto& mine = world.Spawn<SKMine>("Mine");
    mine.EnemyGroup = "Blue";
    return mine;
}

TEST(Mine, TurnsOnTheSpotAndHitsAMovingTarget)
{
    TestWorld world({.hasPlayer = false});
    const SKMine& mine = SpawnMine(world);
    SKObject& runner = SpawnDummy(world, "Blue", 6, 4, -25);
    runner.Speed = ToFixed(0.125);

    // 400 ticks at 0.125 are at most 50 units of flight.
    EXPECT_TRUE(world.TickUntil([&] { return IsDamaged(runner); }, 400));
    EXPECT_EQ(mine.Position, Vec3L{});
}

TEST(Mine, IdlesAfterAKillUntilItsNextSearch)
{
    TestWorld world({.hasPlayer = false});
    const SKMine& mine = SpawnMine(world);
    const SKObject& first = SpawnDummy(world, "Blue", 0, 0, 20);
    world.Tick();
    EXPECT_EQ(mine.GetTarget(), &first);

    world.scene->DestroyGroup("Blue", true);
    const SKObject& second = SpawnDummy(world, "Blue", 0, 20, 0);
    // The first search came on the first tick, the next comes 250 ticks later. Until then the mine
    // has no target and fires nothing.
    world.Tick(249);
    EXPECT_EQ(mine.GetTarget(), nullptr);
    EXPECT_EQ(CountOf(world.scene->GetListed()), 0);
    world.Tick();
    EXPECT_EQ(mine.GetTarget(), &second);
}

TEST(Mine, CracklesThenBurstsThenGoes)
{
    TestWorld world({.hasPlayer = false});
    SKMine& mine = SpawnMine(world);
    // Taken now because the reference must not be used once the mine is gone; the handle then
    // gives null.
    const ObjectHandle handle = mine.Handle;
    const auto& effects = world.scene->Effects;
    mine.Explode();

    world.Tick(3);
    EXPECT_EQ(CountOf(effects), 1);
    world.Tick(106);
    EXPECT_EQ(CountOf(effects), 0);
    EXPECT_TRUE(mine.RenderObject);

    // The burst comes on tick 110 and hides the model, but the object stays for another 40 ticks.
    world.Tick();
    EXPECT_EQ(CountOf(effects), 1);
    EXPECT_FALSE(mine.RenderObject);

    world.Tick(39);
    EXPECT_NE(handle.Get(), nullptr);
    world.Tick();
    EXPECT_EQ(handle.Get(), nullptr);
}

}  // namespace

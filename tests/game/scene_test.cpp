/*
 * Exercises the scene's care of its objects: handles that outlive them, collision ticks, choice
 * and destruction of group members, radar contacts, and running with almost nothing attached.
 * Deletion has two steps, which several tests rely on: the object is out of reach at once, but its
 * memory is freed later. Objects are spawned at chosen positions so that distances decide each
 * outcome.
 */
#include "game/scene.h"
#include "objects/player.h"
#include "tests/support/test_world.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(Handles, ADeletedObjectReadsAsNoneAtOnceAndItsSuccessorIsAnotherObject)
{
    TestWorld world;
    SKObject& first = world.Spawn("Rock", "First", 0, 0, 20);
    const ObjectHandle handle = &first;
    EXPECT_EQ(handle.Get(), &first);

    // Deletion revokes the handle and hides the name at once, while the object stays in memory
    // until the next tick. That is why the reference may still be read below.
    world.scene->DeleteObject(first);
    EXPECT_EQ(handle.Get(), nullptr);
    EXPECT_EQ(world.scene->FindObject("First"), nullptr);
    EXPECT_EQ(first.Name, "First");  // not yet freed

    // The successor takes the slot, and must keep it when the first one is freed.
    SKObject& second = world.Spawn("Rock", "Second", 0, 0, 20);
    world.Tick();
    EXPECT_EQ(handle.Get(), nullptr);
    // Freeing the first object on that tick must not clear the slot, which by now belongs to the
    // second.
    EXPECT_EQ(world.scene->Handles.Find(second.Handle.GetId()), &second);
    for (const uint32_t madeUp : {0u, 1u, 0xFFFFu, 0xFFFFFFFFu})
        EXPECT_EQ(world.scene->Handles.Find(madeUp), nullptr);
}

TEST(Handles, NoIdComesBackHoweverOftenASlotIsUsed)
{
    TestWorld world;
    ObjectTable table;
    const ObjectHandle oldest = table.Register(world.Player());
    table.Revoke(oldest);
    // 70,000 rounds exceed the 65,536 values of 16 bits, so a counter of that width would have
    // come round to the oldest id.
    for (int32_t i = 0; i < 70'000; ++i) {
        const ObjectHandle handle = table.Register(world.Player());
        // 0 stands for no object, so it must not be handed out.
        ASSERT_NE(handle.GetId(), 0u);
        ASSERT_EQ(oldest.Get(), nullptr);
        table.Revoke(handle);
    }
}

TEST(Scene, TestsCollisionsOnOddTicksOnly)
{
    TestWorld world;
    world.Tick();
    world.Spawn("Crate", "Crate");
    // This is the second tick, so the crate stays although it lies on the player. The third tick
    // takes it.
    world.Tick();
    EXPECT_NE(world.scene->FindObject("Crate"), nullptr);
    world.Tick();
    EXPECT_EQ(world.scene->FindObject("Crate"), nullptr);
}

TEST(Scene, PicksARandomMemberWithinTheLimitOrElseTheNearestByAxes)
{
    TestWorld world;
    SKObject& diagonal = world.Spawn("Red", "Diagonal", 6, 6, 0);
    SKObject& straight = world.Spawn("Red", "Straight", 0, 0, -10);
    world.Spawn("Red", "Far", 0, 0, 50);
    // The wreck, the ghost and the rock without a group are nearer than the rest, and a pick that
    // failed to pass over them would show it.
    world.Spawn("Red", "Wreck", 0, 0, 1).Exploding = true;
    world.Spawn("Red", "Ghost", 0, 0, 2).IsCollide = false;
    world.Spawn("Rock", "Groupless", 0, 0, 3);
    const auto pick = [&](std::string_view group, int32_t limit) {
        return world.scene->PickGroupMember(world.Player(), group, ToFixed(limit));
    };

    // Nobody is within 5, so the nearest counts, measured as the sum along the axes: 10 for
    // "Straight" against 6 + 6 = 12 for "Diagonal". In a straight line "Diagonal" would be nearer,
    // at about 8.5.
    EXPECT_EQ(pick("Red", 5), &straight);
    EXPECT_EQ(pick("Green", 100), nullptr);
    EXPECT_EQ(pick("", 100), nullptr);

    std::set<SKObject*> picked;
    // Fifty picks make it all but certain that both candidates turn up; "Far" at 50 must not.
    for (int32_t i = 0; i < 50; ++i)
        picked.insert(pick("Red", 12));
    EXPECT_EQ(picked, (std::set{&diagonal, &straight}));
}

TEST(Scene, DestroysAGroupAtOnceWithoutEventsOrInItsOwnTimeWithThem)
{
    TestWorld world({.script = R"(
        void Init() { RegisterGroupMemberDestroyed("Red", "Down"); }
        void Down(resource ship, long how) { Log(GetProperty(ship, "Name") + " " + GetProperty(ship, "PlayerKillMe")); }
        void AtOnce() { DestroyAllGroupMember("Red", 1); }
        void Slowly() { DestroyAllGroupMember("Red", 0); })"});
    // Each new ship takes over as the target, so the last one is targeted when the group goes.
    for (const int32_t x : {-3, 0, 3})
        world.Player().SetTarget(&world.Spawn("Red", "Quick", x, 0, 20));

    world.scene->CallScript("AtOnce");
    EXPECT_EQ(world.scene->FindGroupMember("Red"), nullptr);
    EXPECT_EQ(world.Player().GetTarget(), nullptr);
    EXPECT_EQ(world.TimesHeard("sounds/ingame/fighter_exp.wav"), 3);
    EXPECT_FALSE(world.scene->Effects.IsEmpty());

    const SKObject& slow = world.Spawn("Red", "Slow", 0, 0, 20);
    world.scene->CallScript("Slowly");
    world.Tick();
    EXPECT_TRUE(slow.Exploding);
    // The three quick ships left no line in the log. The slow one is reported, and as the player's
    // kill.
    EXPECT_EQ(world.TakeLog(), Lines{"Slow 1"});
}

TEST(Scene, DestroyingThePlayersGroupLosesTheMission)
{
    TestWorld world;
    world.scene->DestroyGroup("Blue", true);
    // The result is not there at once; up to 300 ticks are allowed for it.
    EXPECT_TRUE(world.TickUntil([&] { return world.battle.result == MissionResult::Failure; }, 300));
}

TEST(Scene, ShowsItsObjectsOnTheRadarWithTheTargetMarked)
{
    TestWorld world;
    world.Spawn("Red", "Other", 3, 0, 20);
    world.Player().SetTarget(&world.Spawn("Red", "Target", 0, 0, 10));
    world.Render();

    const std::vector<RadarInfo> contacts = world.scene->GetRadarContacts();
    // Three objects are in the scene, but the player is not a contact of its own radar.
    ASSERT_EQ(contacts.size(), 2u);
    EXPECT_TRUE(contacts[0].isTarget);
    EXPECT_EQ(contacts[0].point.z, ToFixed(10));
    EXPECT_FALSE(contacts[1].isTarget);
}

TEST(Scene, RunsWithoutABattleScreenACameraOrAPlayer)
{
    TestWorld world({.difficulty = Difficulty::Hard});
    // The new scene gets only settings, pilot, sound and random state, so whatever it does must
    // cope without a screen to report to.
    world.scene =
        std::make_unique<SKScene>(SceneContext{world.settings, world.pilot, world.sound, world.scriptRandomState});
    world.mission.Start(*world.scene);
    EXPECT_EQ(world.scene->Player, nullptr);

    SKObject& wreck = world.Spawn("Red", "Wreck");
    EXPECT_EQ(wreck.MaxHull, 100);  // as on the easy level
    wreck.Hull = 0;
    world.Spawn("Player", "Preview", 0, 0, 10);
    world.scene->QueueLogLine("unheard");
    // A ship with no hull left must still blow up and vanish when there is no player.
    EXPECT_TRUE(world.TickUntil([&] { return !world.scene->FindObject("Wreck"); }, 200));
}

}  // namespace

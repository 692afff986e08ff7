/*
 * Lets fighters fly in small worlds and checks how their AI state, target and course answer to
 * enemies, hits, obstacles and orders. A test usually spawns a dummy enemy, sets a state or lets
 * the ship find its target, then ticks until something happens or a limit runs out. Later tests
 * cover missiles, damage over time, the shield's glow and the log line. The last group runs the
 * same orders on a fighter and a capital ship, with a script that logs what it is told.
 */
#include "objects/fighter.h"
#include "objects/laser_bolt.h"
#include "tests/objects/ships.h"

#include <gtest/gtest.h>

namespace {

TEST(Fighter, TwoWingsFindEachOtherAndFightItOut)
{
    TestWorld world({.difficulty = Difficulty::Normal, .hasPlayer = false});
    for (const double x : {-6, 0, 6}) {
        TestWorld::Configure(world.Spawn("Red", "", x, 0, 75), "MaxHull = 1500");  // flying away from the others
        // The Blue ships start behind the Red ones and face the same way, so they approach from
        // astern at a lower top speed.
        TestWorld::Configure(world.Spawn("Blue", "", 3 * x, 10, -75), "MaxHull = 1500\nMaxSpeed = _0.1");
    }
    // The counter is shared by the whole program, so hits from earlier tests have to be taken off.
    const int32_t hitsBefore = LaserHitCount;

    const auto isWipedOut = [&](std::string_view side) { return !world.scene->FindGroupMember(side); };
    EXPECT_TRUE(world.TickUntil([&] { return isWipedOut("Red") || isWipedOut("Blue"); }, 30000));
    // Exactly one side may be gone, so a draw fails as well as a fight that is not decided.
    EXPECT_NE(isWipedOut("Red"), isWipedOut("Blue"));
    // Three ships at 1750 each and 100 a hit make at least 52 hits.
    EXPECT_GE(LaserHitCount - hitsBefore, 3 * 1750 / 100);  // what it takes to shoot a wing down
}

TEST(Fighter, BreaksAwayBeforeItRamsItsTargetAndComesBackForMore)
{
    TestWorld world({.hasPlayer = false});
    const SKObject& dummy = SpawnDummy(world, "Blue", 15, -10, 30);
    auto& hunter = world.Spawn<SKFighter>("Red");

    ASSERT_TRUE(world.TickUntil([&] { return hunter.GetAIState() == AI_SGOAWAY; }, 600));
    EXPECT_TRUE(IsDamaged(dummy));

    ASSERT_TRUE(world.TickUntil([&] { return hunter.GetAIState() == AI_SATTACK; }, 600));
    // The fighter turns back once it is 12 units and two of the dummy's radii away. Its own
    // untouched hull shows that it never rammed.
    EXPECT_NEAR(InUnits(DistanceBetween(hunter, dummy)), 12 + 2 * InUnits(dummy.Radius), 0.3);
    EXPECT_FALSE(IsDamaged(hunter));
}

TEST(Fighter, CirclesItsWayPointUntilAnEnemyTurnsUp)
{
    TestWorld world({.hasPlayer = false});
    auto& guard = world.Spawn<SKFighter>("Red", "", 200, 0, 0);
    // The position is copied, since the guard moves on from it.
    const Vec3L post = guard.Position;
    guard.SetAIState(AI_INTERCEPT);

    world.Tick(1500);  // 187 units in a straight line
    EXPECT_LT(InUnits((guard.Position - post).Length()), 15);

    const SKObject& intruder = SpawnDummy(world, "Blue", 200, 0, 60);
    world.Tick(36);
    EXPECT_EQ(guard.GetTarget(), &intruder);
}

TEST(Fighter, KeepsItsCourseWhenItHasNothingToDo)
{
    for (const AIMode state : {AI_SATTACK, AI_STOATTACK, AI_SGOAWAY, AI_SLEEP, AI_UNHANDLED, AI_GOTO, AI_NONE}) {
        TestWorld world({.hasPlayer = false});
        // The enemy stands at a right angle to the course, so any attempt to attack it would show
        // in the orientation.
        SpawnDummy(world, "Blue", 20, 0, 0);
        auto& fighter = world.Spawn<SKFighter>("Red");
        fighter.SetAIState(state);

        world.Tick(50);
        EXPECT_EQ(fighter.Orientation, Mat3{}) << state;
        EXPECT_GT(fighter.Position.z, ToFixed(4)) << state;
    }
}

TEST(Fighter, SwervesAroundAnObstacleUnlessItHasNoPilotAtAll)
{
    for (const AIMode state : {AI_SLEEP, AI_NONE}) {
        TestWorld world({.hasPlayer = false});
        // The obstacle is slightly off the course, which gives the evasion a side to prefer.
        world.Spawn("Capital", "", 0.5, 0.5, 20);
        auto& fighter = world.Spawn<SKFighter>("Fighter");
        fighter.SetAIState(state);

        EXPECT_EQ(world.TickUntil([&] { return fighter.Exploding; }, 300), state == AI_NONE);
        // The flag stays set on the ship that evades and is cleared by the crash, so a rammed
        // fighter goes without the long explosion.
        EXPECT_EQ(fighter.IsLongExplosion, state == AI_SLEEP);  // a crash is over quickly
    }
}

TEST(Fighter, DisabledItStandsStillButCanBeDestroyed)
{
    TestWorld world({.hasPlayer = false});
    SKObject& fighter = world.Spawn("Fighter");
    fighter.System = 0;
    world.Tick(10);
    // Without a system it neither flies on nor drifts, yet the damage is still looked at, as the
    // next lines show.
    EXPECT_EQ(fighter.Position, Vec3L{});

    fighter.Hull = 0;
    world.Tick();
    EXPECT_TRUE(fighter.Exploding);
}

TEST(Fighter, TurnsOnItsAttackerExceptOnEasy)
{
    for (const Difficulty difficulty : {Difficulty::Easy, Difficulty::Normal}) {
        TestWorld world({.difficulty = difficulty, .hasPlayer = false});
        const SKObject& first = SpawnDummy(world, "Blue", 0, 0, 50);
        auto& fighter = world.Spawn<SKFighter>("Red");
        // This tick lets the fighter pick the first enemy by itself, before the attacks try to
        // change its mind.
        world.Tick();

        // An unknown attacker and one from its own group must both leave the target alone, on
        // either difficulty.
        fighter.OnAttacked(nullptr);
        fighter.OnAttacked(&SpawnDummy(world, "Red", 0, 20, 0));
        EXPECT_EQ(fighter.GetTarget(), &first);

        SKObject& second = SpawnDummy(world, "Blue", 0, 0, -50);
        fighter.OnAttacked(&second);
        EXPECT_EQ(fighter.GetTarget(), difficulty == Difficulty::Easy ? &first : &second);
    }
}

TEST(Fighter, HitWhileBreakingAwayItTurnsBackOnlyWithRoomToDoSo)
{
    // The distances lie on both sides of the 12 units of room that it needs to turn back.
    for (const double distance : {10, 14}) {
        TestWorld world({.hasPlayer = false});
        SKObject& enemy = SpawnDummy(world, "Blue", 0, 0, -distance);
        auto& fighter = world.Spawn<SKFighter>("Red");
        TestWorld::Configure(fighter, "AttackDist = _30");
        fighter.SetTarget(&enemy);
        fighter.SetAIState(AI_SGOAWAY);

        // It has to learn both who attacked and that it was hit. The ticks that follow let the
        // state react.
        fighter.OnAttacked(&enemy);
        fighter.OnEvent(ObjectMessage::LaserHit({1}));
        world.Tick(2);
        EXPECT_EQ(fighter.GetAIState(), distance > 12 ? AI_SATTACK : AI_SGOAWAY);
    }
}

TEST(Fighter, AHitDrivesItFromItsDestinationForAWhile)
{
    TestWorld world({.hasPlayer = false});
    auto& courier = world.Spawn<SKFighter>("Fighter");
    GiveTarget(courier, world.Spawn("Crate", "", 0, 0, 30));
    courier.SetAIState(AI_GOTO);
    courier.OnEvent(ObjectMessage::LaserHit({1}));

    // The crate lies ahead along z, so a nose along minus z means that the ship is still flying
    // away from it. The next 100 ticks leave room for the half turn back.
    world.Tick(250);
    EXPECT_LT(InUnits(courier.Forward().z), -0.99);
    world.Tick(100);  // half a turn takes 86
    EXPECT_GT(InUnits(courier.Forward().z), 0.9);
}

TEST(Fighter, FindsAnotherEnemyHoweverItsTargetWent)
{
    for (const bool unannounced : {false, true}) {
        TestWorld world({.hasPlayer = false});
        SpawnDummy(world, "Blue", 0, 0, 20);
        auto& fighter = world.Spawn<SKFighter>("Red");
        world.Tick(5);

        // The target vanishes in both ways before a new enemy appears behind the fighter, which
        // must neither keep the old one nor stay without one.
        world.scene->DestroyGroup("Blue", unannounced);
        const SKObject& next = SpawnDummy(world, "Blue", 0, 0, -20);
        world.Tick(2);
        EXPECT_EQ(fighter.GetTarget(), &next) << unannounced;
    }
}

TEST(Fighter, FiresItsMissilesFromAlternateSidesBeforeItsLasers)
{
    TestWorld world({.hasPlayer = false});
    const SKObject& dummy = SpawnDummy(world, "Blue", 0, 0, 30);
    SKObject& fighter = world.Spawn("Red");
    // With no speed the fighter stays at x = 0, so the side of a launch can be read from the
    // rocket's position.
    TestWorld::Configure(fighter, "Speed = _0\nUseMissile = 1\nMissileNum = 2\nMissileName = \"Rocket\"");
    const int32_t shotsBefore = ShotCount;

    world.Tick(2);
    ASSERT_EQ(RocketsIn(world).size(), 1u);
    EXPECT_NEAR(InUnits(RocketsIn(world)[0]->Position.x), 0.3, 0.05);

    // The second rocket is not there after 32 ticks but comes within 8 more, so the reload time
    // lies between these bounds.
    world.Tick(30);
    EXPECT_EQ(RocketsIn(world).size(), 1u);
    ASSERT_TRUE(world.TickUntil([&] { return RocketsIn(world).size() == 2; }, 8));
    // The newest rocket is first in the list, and the change of sign shows the other side.
    EXPECT_NEAR(InUnits(RocketsIn(world)[0]->Position.x), -0.3, 0.05);
    // No laser may be fired while a missile is left. The shots start in the next 40 ticks.
    EXPECT_EQ(ShotCount, shotsBefore);

    world.Tick(40);
    EXPECT_GT(ShotCount, shotsBefore);
    EXPECT_TRUE(IsDamaged(dummy));
}

TEST(Fighter, LaunchesNothingFromATemplateThatIsNoRocket)
{
    // The first name is a template of another kind and the second is not a template at all. Either
    // way the dummy and the fighter must stay the only objects.
    for (const std::string name : {"Crate", "Unheard"}) {
        TestWorld world({.hasPlayer = false});
        SpawnDummy(world, "Blue", 0, 0, 30);
        TestWorld::Configure(world.Spawn("Red"), "UseMissile = 1\nMissileNum = 2\nMissileName = \"" + name + "\"");
        world.Tick(5);
        EXPECT_EQ(CountOf(world.scene->Objects), 2);
    }
}

TEST(Fighter, TimerDamageWearsItDownEveryTenTicks)
{
    TestWorld world({.hasPlayer = false});
    SKObject& fighter = SpawnDummy(world, "Red", 0, 0, 0);
    TestWorld::Configure(fighter, "TimerDamage = 7");
    // Three full spans of ten ticks cost 3 * 7 = 21. The fourth would end at tick 40.
    world.Tick(39);
    EXPECT_EQ(fighter.MaxHull - fighter.Hull, 21);
}

TEST(Fighter, TimerDamageDoesNotDriveItFromItsDestination)
{
    TestWorld world({.hasPlayer = false});
    auto& courier = world.Spawn<SKFighter>("Fighter");
    GiveTarget(courier, world.Spawn("Crate", "", 0, 0, 15));
    TestWorld::Configure(courier, "AIStatus = 10\nTimerDamage = 1");

    // If each loss drove it off as a laser hit does, turning away and back would alone take 172 of
    // the 200 ticks.
    EXPECT_TRUE(world.TickUntil([&] { return courier.GetAIState() != AI_GOTO; }, 200));
}

TEST(Fighter, ShieldGlowsForTwelveFramesAfterAHitThatItStops)
{
    TestWorld world;
    SKObject& fighter = world.Spawn("Fighter", "", 0, 0, 10);
    TestWorld::Configure(fighter, "ShieldHit = \"glow.spr\"\nExplosionRadius = _40");
    fighter.Invulnerable = 1;  // and so without a flash of the hit itself
    const std::vector<Pixel> calm = world.Render();

    // One point more than the shield holds is not stopped by it, so the picture stays as it was.
    fighter.OnEvent(ObjectMessage::LaserHit({fighter.Shield + 1}));
    EXPECT_TRUE(world.Render() == calm);

    fighter.OnEvent(ObjectMessage::LaserHit({fighter.Shield}));
    // No tick runs in this loop. Drawing itself uses up the glow, so one more call to render would
    // shift the count.
    for (int32_t frame = 0; frame < 12; ++frame)
        EXPECT_FALSE(world.Render() == calm) << frame;
    EXPECT_TRUE(world.Render() == calm);
}

TEST(Fighter, TellsItsStateInTheLogLine)
{
    TestWorld world({.hasPlayer = false});
    SpawnDummy(world, "Blue", 0, 0, 50);
    const auto& fighter = world.Spawn<SKFighter>("Red");
    world.Tick(2);
    // The counters are set by hand so that the rate is known: 2 hits of 8 shots are 25 percent.
    ShotCount = 8;
    LaserHitCount = 2;

    fighter.DebugState();
    EXPECT_EQ(world.scene->LogLine, "t:Dummy,s:AI_SATTACK h:25");
}

// What fighters and capital ships do alike, on a script's order.
class ShipOrders : public testing::TestWithParam<const char*> {
protected:
    // The script ties its handlers to the name "Ship", so the ship below must be spawned under
    // that name to be reported.
    TestWorld world{{.script = R"(
        long Init() {
            RegisterShipArrived("Ship", "Arrived");
            RegisterShipDestroyed("Ship", "Left");
            return 0;
        }
        long Arrived(resource ship) { Log("arrived"); return 0; }
        long Left(resource ship, long jumpedOut) { if (jumpedOut) Log("jumped"); else Log("destroyed"); return 0; }
    )",
                     .hasPlayer = false}};
    // It must stay below the world, since members are built in the order of their declaration and
    // this one is spawned by the world.
    SKFighter& ship = world.Spawn<SKFighter>(GetParam(), "Ship", 100, 0, 0);
};

INSTANTIATE_TEST_SUITE_P(, ShipOrders, testing::Values("Fighter", "Capital"),
                         [](const auto& info) { return info.param; });

TEST_P(ShipOrders, FliesToItsDestinationAndReportsOnce)
{
    const SKObject& beacon = world.Spawn("Crate", "", 70, 25, -20);
    GiveTarget(ship, beacon);
    // The order is given after the target, so the ship has somewhere to go from its first tick on.
    TestWorld::Configure(ship, "Speed = _0.125\nAIStatus = 10");

    ASSERT_TRUE(world.TickUntil([&] { return ship.GetAIState() != AI_GOTO; }, 1000));
    EXPECT_NEAR(InUnits(DistanceBetween(ship, beacon)), 2.9, 0.2);
    EXPECT_EQ(ship.GetTarget(), nullptr);
    // These extra ticks would bring a second report to light if arrival were announced more than
    // once.
    world.Tick(10);
    EXPECT_EQ(world.TakeLog(), Lines{"arrived"});
}

TEST_P(ShipOrders, JumpsInToWhereItWasPut)
{
    TestWorld::Configure(ship, "NextAIState = 5\nAIStatus = 9");
    world.Tick();
    // The ship has been set back 2746.7 units along z and covers 32 of them in the first tick.
    EXPECT_NEAR(InUnits(ship.Position.z), -2746.7 + 32, 0.1);

    world.Tick(170);
    EXPECT_EQ(ship.GetAIState(), AI_FROMHYPERSPACE);
    // This is tick 172, in which it arrives, takes up the next state that was set and drops to its
    // top speed.
    world.Tick();
    EXPECT_EQ(ship.GetAIState(), AI_SLEEP);
    EXPECT_EQ(ship.Speed, ship.MaxSpeed);
    EXPECT_NEAR(InUnits(ship.Position.z), 0, 0.2);
}

TEST_P(ShipOrders, TurnsAndJumpsOutEvenIfItsTargetDiesMeanwhile)
{
    // The ship is deleted when it jumps, so its end is checked through a handle and not through
    // the reference.
    const ObjectHandle handle = ship.Handle;
    SKObject& target = SpawnDummy(world, "Blue", 0, 50, 0);
    ship.SetTarget(&target);
    TestWorld::Configure(ship, "JumpDir = _0, _3, _3\nAIStatus = 8");

    world.Tick(120);
    target.Hull = 0;
    world.Tick(60);  // 101 of the 102 or 103 steps of 0.1875 that it takes to pass 19.2
    ASSERT_NE(handle.Get(), nullptr);
    EXPECT_GT(ship.Position.y, ToFixed(400));
    // The direction has equal parts of y and z, so the two distances must be about the same.
    EXPECT_NEAR(InUnits(ship.Position.y) / InUnits(ship.Position.z), 1, 0.1);

    // Two more ticks cover both 102 and 103 steps. The single log line also shows that the ship
    // was reported as having jumped and not as destroyed.
    world.Tick(2);
    EXPECT_EQ(handle.Get(), nullptr);
    EXPECT_EQ(world.TakeLog(), Lines{"jumped"});
}

}  // namespace

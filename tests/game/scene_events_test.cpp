/*
 * Registers script callbacks for timers, places, departures, damage, arrivals, pick-ups and
 * attacks, then ticks the world and reads the log to see which ran, how often and in what order.
 * TakeLog empties the log, so each check covers only what happened since the one before. The last
 * two tests follow the values that callbacks return: how they become the mission's result, and
 * that none is left on the script's stack.
 */
#include "objects/player.h"
#include "tests/support/test_world.h"

#include <gtest/gtest.h>

namespace {

// Hands the hit straight to the object, so no shot has to fly and no tick has to pass.
void Hit(SKObject& object, int32_t damage, HitKind kind)
{
    object.OnEvent(ObjectMessage::LaserHit({damage, kind}));
}

TEST(Events, ATimerFiresOnceOnItsTickAndOneOfNoTicksOnlyFromInsideATick)
{
    TestWorld world({.script = R"(
        void Init() { RegisterTimeEvent(0, "Missed"); RegisterTimeEvent(3, "First"); }
        void Missed() { Log("missed"); }
        void First() { Log("first"); RegisterTimeEvent(1, "Later"); RegisterTimeEvent(0, "AtOnce"); }
        void AtOnce() { Log("at once"); }
        void Later() { Log("later"); })"});

    world.Tick(2);
    EXPECT_EQ(world.TakeLog(), Lines{});
    world.Tick();
    // "First" is due on the third tick. The timer of 0 that it sets runs within the same tick and
    // the timer of 1 in the next, while the timer of 0 set by Init never runs.
    EXPECT_EQ(world.TakeLog(), (Lines{"first", "at once"}));
    world.Tick(10);
    EXPECT_EQ(world.TakeLog(), Lines{"later"});
}

TEST(Events, APlaceIsReachedOnceInsideItsRadius)
{
    TestWorld world({.script = R"(
        void Init() { RegisterPositionReached(0.0, 0.0, 40000.0, 4.0, "Reached"); }
        void Reached() { Log("reached"); })"});

    // At 39996 the player is exactly 4 from the place, which does not count as inside. A quarter
    // more makes it 3.75, and further ticks inside bring no second call.
    world.Player().Position.z = int64_t{39996} << FixedShift;
    world.Tick();
    EXPECT_EQ(world.TakeLog(), Lines{});
    world.Player().Position.z += FixedOne / 4;
    world.Tick(3);
    EXPECT_EQ(world.TakeLog(), Lines{"reached"});
}

TEST(Events, ADepartureIsToldByNameAndByGroupWithTheShipAndHowItLeft)
{
    TestWorld world({.script = R"(
        void Init() {
            RegisterGroupMemberDestroyed("Red", "Member");
            RegisterShipDestroyed("Runner", "Ship");
            RegisterShipDestroyed("runner", "Ship");
        }
        void Member(resource ship, long how) { Log("member " + GetProperty(ship, "Name") + " " + how); }
        void Ship(resource ship, long how) { Log("ship " + ship["Name"] + " " + how + " " + (long)(GetObject("Runner") == 0)); }
    )"});
    world.Spawn("Red", "Victim", 0, 0, 200).Hull = 0;
    // This one leaves alive, which the callbacks see as 1; the destroyed Victim gives 0.
    TestWorld::Configure(world.Spawn("Red", "Runner", 0, 0, 300), "AIStatus = 8");

    world.Tick(200);
    const Lines log = world.TakeLog();
    // Names are matched by case: the registration for "runner" stays silent, or there would be a
    // fourth line.
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0], "member Victim 0");
    EXPECT_EQ(log[1], "member Runner 1");
    // Group listeners are told before those of the ship. The last 1 means that the name is no
    // longer found, although the handle passed to the callback still gives it.
    EXPECT_EQ(log[2], "ship Runner 1 1");
}

TEST(Events, AShipIsDisabledOnlyOnceButForEveryListener)
{
    TestWorld world({.script = R"(
        void Init() { RegisterShipDisabled("Prey", "Disabled"); RegisterShipDisabled("Prey", "Disabled"); }
        void Disabled(resource ship) { Log(ship["Name"]); })"});
    SKObject& prey = world.Spawn("Red", "Prey", 0, 0, 20);

    Hit(prey, 500, HitKind::System);
    Hit(prey, 500, HitKind::System);
    // Two listeners hear of the first hit and none of the second, so there are two lines and not
    // four. No tick is needed, as the event comes straight from the hit.
    EXPECT_EQ(world.TakeLog(), (Lines{"Prey", "Prey"}));
}

TEST(Events, AShipArrivesWhereItWasSent)
{
    TestWorld world({.script = R"(
        void Init() {
            resource beacon = CreateObject("Crate", "Beacon");
            SetPosition(beacon, 0.0, 0.0, 30.0);
            resource courier = CreateObject("Fighter", "Courier");
            SetPosition(courier, 0.0, 0.0, 20.0);
            SetProperty(courier, "TargetObj", beacon);
            SetProperty(courier, "AIStatus", 10);
            RegisterShipArrived("Courier", "Arrived");
        }
        void Arrived(resource ship) { Log(ship["Name"]); })"});

    // The courier has 10 units to go. It stays at the beacon for the remaining ticks without being
    // reported again.
    world.Tick(200);
    EXPECT_EQ(world.TakeLog(), Lines{"Courier"});
}

TEST(Events, APickUpIsToldByNameAndByGroupWithItselfTwice)
{
    TestWorld world({.script = R"(
        void Init() {
            SetProperty(CreateObject("Crate", "Gold"), "Group", "Loot");
            RegisterObjPickedUp("Gold", "Taken");
            RegisterGroupMemberPickedUp("Loot", "Taken");
            RegisterGroupMemberPickedUp("Junk", "Taken");
        }
        void Taken(resource first, resource second) { Log(first["Name"] + " " + second["Name"]); })"});

    // The crate lies where the player starts. Collisions are tested on every other tick, so four
    // ticks hold two tests, and the second must find the crate gone.
    world.Tick(4);
    // One line is for the name and one for the group; the object picked up is passed as both
    // arguments.
    EXPECT_EQ(world.TakeLog(), (Lines{"Gold Gold", "Gold Gold"}));
}

TEST(Events, AnAttackIsToldWithTheAttackerUntilTheCallbackIsTakenAway)
{
    TestWorld world({.script = R"(
        void Init() {
            resource rock = CreateObject("Rock", "Rock");
            SetPosition(rock, 0.0, 0.0, 10.0);
            SetProperty(rock, "Invulnerable", 1);
            RegisterShipAttacked(rock, "Attacked");
        }
        void Attacked(resource attacker) { Log(attacker["Name"]); RegisterShipAttacked(GetObject("Rock"), ""); })"});

    // Fire is held for all 40 ticks and the rock cannot be hurt, so hits go on. Only the first is
    // logged, since the callback withdraws itself.
    world.Player().FireHeld = true;
    world.Tick(40);
    EXPECT_EQ(world.TakeLog(), Lines{"ThePlayer"});
}

TEST(Events, ThePlayerComesOutOfHidingOnceForTheLatestCallback)
{
    TestWorld world({.script = R"(
        void Init() { RegisterPlayerUnHide("Replaced"); RegisterPlayerUnHide("Seen"); }
        void Replaced() { Log("replaced"); }
        void Seen() { Log("seen"); })"});

    world.Tick(5);
    EXPECT_EQ(world.TakeLog(), Lines{});
    // Speed gives the player away: five ticks at the start pass in silence. The second
    // registration has replaced the first, so only "seen" is logged.
    world.Player().TargetSpeed = world.Player().MaxSpeed;
    world.Tick(5);
    EXPECT_EQ(world.TakeLog(), Lines{"seen"});
}

TEST(Events, UnregisteringInsideACallbackTakesEveryKindAndSkipsNoOtherEvent)
{
    TestWorld world({.script = R"(
        void Init() {
            RegisterTimeEvent(50, "Quit");
            RegisterShipDestroyed("Victim", "Quit");
            RegisterShipDestroyed("Victim", "Stay");
            RegisterGroupMemberDestroyed("Red", "Quit");
        }
        void Quit(resource ship, long how) { Log("quit"); UnRegisterEvent("Quit"); }
        void Stay(resource ship, long how) { Log("stay"); })"});
    world.Spawn("Red", "Victim", 0, 0, 20).Hull = 0;

    // The ship's event runs "Quit" first, which removes its timer and its group event as well.
    // "Stay" must still get its turn although the list shrank under it, and 60 ticks go past the
    // timer's 50.
    world.Tick(60);
    EXPECT_EQ(world.TakeLog(), (Lines{"quit", "stay"}));
}

TEST(Events, ACallbackThatRegistersItselfAgainHearsOfEachDepartureOnce)
{
    TestWorld world({.script = R"(
        void Init() { RegisterGroupMemberDestroyed("Red", "Again"); }
        void Again(resource ship, long how) {
            Log("again " + ship["Name"]);
            UnRegisterEvent("Again");
            UnRegisterEvent("Other");
            RegisterGroupMemberDestroyed("Red", "Again");
            RegisterGroupMemberDestroyed("Red", "Other");
        }
        void Other(resource ship, long how) { Log("other " + ship["Name"]); })"});

    for (const std::string name : {"A", "B"}) {
        world.Spawn("Red", name, 0, 0, 200).Hull = 0;
        world.Tick();
        // "Again" puts itself back while A's departure is being reported and must not hear of A
        // twice, yet the newly added "Other" must hear of it. Unregistering "Other" first keeps B
        // from being told to two copies of it.
        EXPECT_EQ(world.TakeLog(), (Lines{"again " + name, "other " + name}));
    }
}

TEST(Events, AnEndlessChainOfDueEventsGoesOnInTheNextTick)
{
    for (const std::string registration :
         {R"(RegisterTimeEvent(0, "Again");)", R"(RegisterPositionReached(0.0, 0.0, 0.0, 5.0, "Again");)"}) {
        // "Again" makes itself due again at once, by a timer of 0 or by a place around the origin,
        // where the player is. The score counts its runs.
        TestWorld world({.script = R"(void Init() { RegisterTimeEvent(1, "Again"); }
                                      void Again() { AddScore(1); )" +
                                   registration + "}"});
        world.Tick();
        const int32_t firstTick = world.pilot.MissionScore;
        // More than one run fits into a tick, but the tick has to end. The chain is cut off and
        // taken up by the next tick, not dropped.
        EXPECT_GT(firstTick, 1) << registration;
        world.Tick();
        EXPECT_GT(world.pilot.MissionScore, firstTick) << registration;
    }
}

TEST(Results, TheLastOneWinsAndEndsTheMissionBeforeTheNextTicksEvents)
{
    TestWorld world({.script = R"(
        void Init() {
            RegisterTimeEvent(1, "Lose");
            RegisterTimeEvent(1, "GoOn");
            RegisterTimeEvent(3, "Win");
            RegisterTimeEvent(3, "Silent");
            RegisterTimeEvent(3, "Missing");
            RegisterTimeEvent(4, "Lose");
        }
        long Lose() { return 2; }
        long GoOn() { return 0; }
        long Win() { return 1; }
        void Silent() {})"});

    // On the first tick "Lose" returns 2, but the 0 from "GoOn" comes later and cancels it, so
    // nothing has ended yet.
    world.Tick(3);
    EXPECT_EQ(world.battle.result, MissionResult::None);
    // "Win" is the last to return a value on tick 3; the void and the missing callback do not
    // change it. The fourth tick delivers this result before its own "Lose" can run.
    world.Tick();
    EXPECT_EQ(world.battle.result, MissionResult::Success);
    EXPECT_EQ(world.scene->ScriptResult, MissionResult::Success);
}

TEST(Results, NothingPilesUpOnTheStack)
{
    TestWorld world({.script = R"(
        long Init() { RegisterShipArrived("ThePlayer", "Missing"); RegisterShipArrived("ThePlayer", "Deaf"); return 1; }
        void Deaf() {}
        long cb_Target() { return 1; }
        long SmartBombActivated() { return 1; }
        string Done_GetText(long failed) { return "failed " + failed; })"});

    // One round more than the stack can hold: a single value left behind in each round would
    // overflow it. The calls cover a missing callback, one that takes no argument, and returned
    // values that are not used.
    for (size_t i = 0; i <= VMValueStack::Capacity; ++i) {
        world.scene->FireArrivedEvents(world.Player());
        world.scene->DoHyperJump("cb_Target");
        world.scene->CallScript("SmartBombActivated");
        ASSERT_EQ(world.scene->AskScript("Done_GetText", 1)->Text(), "failed 1");
        ASSERT_FALSE(world.scene->AskScript("Done_GetStatus", 1));
    }
    // The 1 returned by Init and by the calls in the loop does not count as a mission result.
    EXPECT_EQ(world.scene->ScriptResult, MissionResult::None);
}

}  // namespace

/*
 * Plays whole battles in a TestWorld and checks what the scene holds at the end. Some tests put
 * two opposing wings into it and let ticks pass; two others hand the world a script whose
 * callbacks create, change and delete objects while the scene is being ticked. A run depends on
 * the random numbers, which are shared by the whole program, so tests that compare two runs call
 * SeedRand before each of them. The script tests succeed mainly by getting through to their last
 * checks.
 */
#include "engine/base/memory.h"
#include "engine/base/random.h"
#include "objects/player.h"
#include "tests/support/test_world.h"

#include <gtest/gtest.h>

namespace {

// Puts up four ships a side, which is the count that ends the mission in the script test below.
// The first number runs 0, 4, 8, 12 for both sides, and the last keeps them 60 apart. The ships of
// a wing share one name.
void SpawnWings(TestWorld& world)
{
    for (int32_t i = 0; i < 4; ++i) {
        world.Spawn("Red", "Red", i * 4, 20, 40);
        world.Spawn("Blue", "Blue", i * 4, 20, -20);
    }
}

// Where everything is after a while of fighting, and how it fares.
std::vector<int64_t> Outcome(uint32_t seed)
{
    TestWorld world;
    // Seeded only after the world is built, so that random numbers drawn while building it cannot
    // shift the battle.
    SeedRand(seed);
    SpawnWings(world);
    TestWorld::Configure(world.Spawn("Capital", "Carrier", 0, 30, 10), "Group = \"Red\"\nEnemyGroup = \"Blue\"");
    world.Tick(600);

    // Four numbers per object, in the order of the scene's list. A survivor more or less, or a
    // different order, makes two outcomes unequal as well.
    std::vector<int64_t> outcome;
    for (const SKObject& object : world.scene->Objects)
        outcome.insert(outcome.end(), {object.Position.x, object.Position.y, object.Position.z, object.Hull});
    return outcome;
}

TEST(WholeScene, TheSameSeedGivesTheSameBattle)
{
    // The battle with seed 8 runs between the two with seed 7, so anything that one battle leaves
    // behind for the next would show as a difference. It also proves that the outcome depends on
    // the seed at all.
    const std::vector<int64_t> first = Outcome(7);
    EXPECT_NE(Outcome(8), first);
    EXPECT_EQ(Outcome(7), first);
}

TEST(WholeScene, TwoWingsFightItOutAndTheScriptEndsTheMission)
{
    // Each callback counts one loss and returns whether a side has now lost all four, so red 2 and
    // blue 4 gives true. Both callbacks go through Over, and either wing's end counts as success.
    TestWorld world({.script = R"(
        long red; long blue;
        void Init() { RegisterGroupMemberDestroyed("Red", "RedDown"); RegisterGroupMemberDestroyed("Blue", "BlueDown"); }
        long RedDown(resource ship, long how) { red = red + 1; return Over(); }
        long BlueDown(resource ship, long how) { blue = blue + 1; return Over(); }
        long Over() { return red == 4 || blue == 4; })",
                     .hasPlayer = false});
    SpawnWings(world);

    EXPECT_TRUE(world.TickUntil([&] { return world.battle.result == MissionResult::Success; }, 20'000));
}

// Each callback clears the world and builds it anew around the player, in whatever walk it is called from.
constexpr std::string_view Havoc = R"(
    long rounds;
    long cause;

    resource Put(string templateName, string name, float x, float z) {
        resource object = CreateObject(templateName, name);
        SetPosition(object, x, 0.0, z);
        SetProperty(object, "Group", "Doomed");
        return object;
    }

    void Stage(long newCause) {
        cause = newCause;
        resource player = GetObject("ThePlayer");
        SetProperty(player, "Invulnerable", 1);
        Put("Red", "Before", 8.0, 5.0);
        if (cause == 0) { RegisterTimeEvent(2, "Wreck"); }
        if (cause == 1) { RegisterPositionReached(0.0, 0.0, 0.0, 5.0, "Wreck"); }
        if (cause == 2) { RegisterPlayerUnHide("Wreck"); }
        if (cause == 3) { SetProperty(Put("Red", "Dying", 0.0, 9.0), "Hull", 0); }
        if (cause == 4) { SetProperty(Put("Mine", "Member", 0.0, 9.0), "Hull", 0); }
        if (cause == 5) { SetProperty(Put("Red", "Dying", 30.0, 9.0), "AIStatus", 8); }
        if (cause == 6) { Put("Crate", "Gold", 0.0, 0.0); Put("Heal", "Gold", 0.0, 0.0); }
        if (cause == 7) { SetProperty(Put("Heal", "Member", 0.0, 0.0), "Group", "Loot"); }
        if (cause == 8) { RegisterShipAttacked(Put("Capital", "Shot", 0.0, 9.0), "Wreck"); }
        if (cause == 9) { RegisterShipAttacked(Put("Red", "Rammed", 20.0, 9.0), "Wreck"); Put("Rocket", "Ram", 20.0, 9.0); }
        if (cause == 10) {
            SetProperty(Put("Rock", "Prey", 0.0, 9.0), "System", 1);
            SetProperty(player, "IsLaserHit", 0);
        }
        if (cause == 11) {
            resource courier = Put("Fighter", "Courier", 20.0, 9.0);
            SetProperty(courier, "TargetObj", Put("Crate", "Beacon", 20.0, 11.0));
            SetProperty(courier, "AIStatus", 10);
        }
        Put("Red", "After", -8.0, 5.0);
        RegisterShipDestroyed("Dying", "Wreck");
        if (cause == 4) { RegisterGroupMemberDestroyed("Doomed", "Wreck"); }
        RegisterObjPickedUp("Gold", "Wreck");
        RegisterGroupMemberPickedUp("Loot", "Wreck");
        RegisterShipDisabled("Prey", "Wreck");
        RegisterShipArrived("Courier", "Wreck");
    }

    void Wreck() {
        rounds = rounds + 1;
        Log("wrecked");
        UnRegisterEvent("Wreck");
        if (rounds == 1) { DestroyAllGroupMember("Doomed", 1); } else { DeleteAllObject(); }
        if (rounds == 1) { RegisterTimeEvent(1, "Again"); }
        Put("Red", "Newcomer", 0.0, -40.0);
    }

    void Again() { Stage(cause); }
)";

// Stage places objects named Before and After around those of the cause, and arranges for Wreck to
// be called. The first Wreck destroys the group and registers Again, which sets the same stage
// once more; the second deletes all objects instead. So both ways of clearing the scene are tried
// for each cause. Each Wreck then creates a Newcomer while its caller is still at work.
TEST(WholeScene, SurvivesAScriptThatDeletesEverythingFromInsideEveryKindOfCallback)
{
    // Must match the causes that Stage knows, 0 to 11. A cause added there is not tried until this
    // number grows.
    constexpr int32_t Causes = 12;
    TestWorld world({.script = std::string(Havoc)});

    for (int32_t cause = 0; cause < Causes; ++cause) {
        // The script has to count its rounds from zero for every cause. Otherwise Wreck would skip
        // its first branch and never register Again.
        world.Restart();
        // Causes 8 and 10 wait for a ship at x 0 and z 9 to be hit, and held fire supplies the
        // shots.
        world.Player().FireHeld = true;
        world.scene->AskScript("Stage", cause);

        // Wreck logs one line per run, and the two runs fall in different ticks. The lines are
        // therefore gathered over all calls until there are two.
        std::vector<std::string> log;
        const auto wreckedTwice = [&] {
            for (std::string& line : world.TakeLog())
                log.push_back(std::move(line));
            return log.size() >= 2;
        };
        EXPECT_TRUE(world.TickUntil(wreckedTwice, 500)) << "cause " << cause;
        // Drawing and a few more ticks go over what the second Wreck left, so that a reference to
        // a deleted object has a chance to be used.
        world.Render();
        world.Tick(3);

        // The Newcomer of the first round is deleted in the second, so one is left, and the player
        // is spared. The comparison includes the order of the list.
        std::vector<std::string> left;
        for (const SKObject& object : world.scene->Objects)
            left.push_back(object.Name);
        EXPECT_EQ(left, (std::vector<std::string>{"Newcomer", "ThePlayer"})) << "cause " << cause;
    }
}

// Every tick it gives objects of every class nonsense for their properties, and now and then upsets the whole scene.
constexpr std::string_view Vandal = R"(
    resource objects[16];

    string Pick(string list, long count) {
        string word = "";
        long wanted = Rand() % count;
        for (long i = 0; list[i] && wanted >= 0; i++) {
            if (list[i] == ' ') wanted--; else if (wanted == 0) word += list[i];
        }
        return word;
    }
    long Number() { return (long)Pick("0 1 -1 2 3 4 8 9 10 100 65536 2147483647 -2147483647", 13); }
    float Decimal() { return (float)Pick("0 0.001 0.5 1 -1 3 -3 9 200 32767 -32768 1e30", 12); }

    void Init() { RegisterTimeEvent(1, Meddle); }
    void Meddle() {
        RegisterTimeEvent(1, Meddle);
        resource object = CreateObject(Pick("Red Blue Capital Rock Mine Rocket Crate Heal Player", 9), "Victim");
        SetPosition(object, Rand() % 9 - 4, Rand() % 9 - 4, Rand() % 20);
        objects[Rand() % 15] = object;
        objects[15] = GetObject("ThePlayer");
        for (long i = 0; i < 20; i++) {
            object = objects[Rand() % 16];
            if (GetProperty(object, "Hull") == -1) continue;
            object[Rand() % 121] = Number();
            object[Rand() % 121] = Decimal();
            object["TargetObj"] = objects[Rand() % 16];
        }
        SetVector(object, Pick("Position Rotation JumpDir BurstPos1 BlinkPos1", 5), Decimal(), Decimal(), Decimal());
        if (Rand() % 5 == 0) SetMatrix(object, Decimal(), Decimal(), Decimal(), Decimal(), Decimal(), Decimal());
        if (Rand() % 9 == 0) AddWeapon(Rand() % 4, Pick("Seeker Ion SMARTBOMB", 3), Number());
        if (Rand() % 40 == 0) DestroyAllGroupMember("Red", Rand() % 2);
        if (Rand() % 200 == 0) DoHyperJump(Init);
    }
    void SmartBombActivated() { AddWeapon(3, "Ion", 1); DeleteAllObject(); }
)";

// Meddle registers itself again before anything else, so it goes on in the next tick. Pick chooses
// a word by counting spaces: from "Red Blue Capital" with wanted at 1, the first space brings it
// to 0, "Blue" is gathered, and the next space brings it to -1, which ends the loop. Its count
// must equal the number of words, since a larger one would at times give an empty string. Slot 15
// of the objects is kept for the player; new objects go to slots 0 to 14.
TEST(WholeScene, SurvivesAScriptThatSetsAnyPropertyToAnyNumber)
{
    TestWorld world({.script = std::string(Vandal), .templates = R"(
[Guns]
GunNum = 4
FireMode = 2
FireRate = 8
LTTL = 40
ShieldHit = "glow.spr"
BurstAnim = "glow.spr", "glow.spr", "glow.spr"
BlinkAnim = "glow.spr", "glow.spr", "glow.spr"
MissileName = "Rocket"
)"});

    world.Player().FireHeld = true;
    // These are 300 ticks in all, enough for the upset with a chance of 1 in 40 to come about
    // seven times. Changing the weapon in each frame lets the held fire try those that the script
    // adds.
    for (int32_t frame = 0; frame < 100; ++frame) {
        world.Player().NextWeapon();
        world.Tick(3);
        world.Render();
    }
    EXPECT_NE(world.scene->FindObject("ThePlayer"), nullptr);
}

// The first battle fills the caches that outlive a scene, so the second may leave no more blocks
// in use than the first did. The scene is destroyed before counting, and Restart at the top makes
// a new one for the next call.
TEST(WholeScene, ASceneGivesBackAllThatItTook)
{
    TestWorld world;
    const auto blocksAfterABattle = [&] {
        world.Restart();
        SpawnWings(world);
        world.Player().FireHeld = true;
        world.Tick(400);
        world.Render();
        world.scene.reset();
        return MemBlocksInUse();
    };

    SeedRand(1);
    const size_t withCachesFilled = blocksAfterABattle();
    // The same seed gives the same battle. A different one could load something for the first
    // time, and that would look like a leak.
    SeedRand(1);
    EXPECT_EQ(blocksAfterABattle(), withCachesFilled);
}

}  // namespace

/*
 * Calls the functions that scripts can use and checks what they log or change in the scene, the
 * pilot, the battle screen and the sound device. In most tests the statements are wrapped into a
 * function "Run", which the scene then calls. Nothing runs before that call, so a test can first
 * set up seeds, flags or ammunition on the C++ side.
 */
#include "engine/base/random.h"
#include "game/script_api.h"
#include "game/weapon_record.h"
#include "objects/player.h"
#include "tests/support/test_world.h"

#include <gtest/gtest.h>

// The functions that register events, write messages or jump are tested with those subjects.
namespace {

// A world whose script runs these statements when its function "Run" is called.
WorldSetup Running(const std::string& statements)
{
    // The statements are pasted in as they are, so each needs its own semicolon. They can use
    // "player", which is no object in a world without one.
    return {.script = "void Run() { resource player = GetObject(\"ThePlayer\"); " + statements + " }"};
}

Lines RunAndTakeLog(TestWorld& world)
{
    world.scene->CallScript("Run");
    return world.TakeLog();
}

TEST(ScriptApi, GivesNumbers)
{
    WorldSetup setup = Running(R"(
        Log(Rand()); Seed(1); Log(Rand()); Log(Rand());
        Log(Rand2(10, 19)); Log(Rand2(5, 5)); Log(Rand2(7, 6)); Log(Rand2(7, 2)); Log(Rand2(-2147483647 - 1, 2147483647) < 0 ? 1 : 0);
        Log(Cos(0)); Log(Sin(1024)); Log(Sin(4096 + 512)); Log(Cos(-2048));
        Log(GetDifficulty()); Log(GetResolution()); Log(GetPlayerName());)");
    setup.difficulty = Difficulty::Hard;
    TestWorld world(setup);
    // Rand2 draws from this generator, while Rand has a state of its own that the script seeds
    // with Seed.
    SeedRand(1);

    // With seed 1 the engine's first number is 41, so Rand2(10, 19) gives 10 + 41 % 10 = 11. A
    // range whose end lies below its start yields the start. Angles count 4096 to the full circle:
    // 1024 is a quarter turn, and 4096 + 512 is the same as 512.
    EXPECT_EQ(RunAndTakeLog(world), (Lines{"38", "41", "18467", "11", "5", "7", "7", "1", "1.00", "1.00", "0.71",
                                           "-1.00", "2", "1", "JOHN"}));
    world.Restart();
    // The script's random state outlives the restart: 6334 follows 41 and 18467 in the same
    // sequence, and the calls of Rand2 have not used it up.
    EXPECT_EQ(RunAndTakeLog(world).front(), "6334");
}

TEST(ScriptApi, CreatesFindsAndPlacesObjects)
{
    TestWorld world(Running(R"(
        resource ship = CreateObject("Red", "Bandit");
        SetPosition(ship, 0.0, 0.0, -16.0);
        SetRotation(ship, 1.0, 2.5, 3.0);
        SetVector(ship, "BurstPos2", 0.5, 0.25, -1.0);
        SetMatrix(ship, 1.0, 0.0, 0.0, 0.0, 1.0, 0.0);
        SetProperty(ship, "Speed", 0.5);
        SetProperty(ship, "Group", "Pirates");
        SetProperty(ship, "Hull", 7);
        Log(GetProperty(GetObject("Bandit"), "Hull"));
        Log(GetProperty(GetObjectByGroup("Pirates"), "Speed"));
        Log(GetAdvProperty(ship, "Position", 2));
        Log(GetDistance(player, ship));
        Log(GetTargetDistance());
        SetProperty(player, "TargetObj", ship);
        Log(GetTargetDistance());
        ResetStatus(ship);
        Log(ship["Hull"]);)"));

    // Distances are in 64ths of a unit: 16 units give 1024. Without a target the distance is -1.
    // ResetStatus brings the hull back from 7 to 100.
    EXPECT_EQ(RunAndTakeLog(world), (Lines{"7", "0.50", "-16.00", "1024", "-1", "1024", "100"}));
    const SKObject& ship = *world.scene->FindObject("Bandit");
    EXPECT_EQ(ship.Rotation, (Vec3{ToFixed(1), ToFixed(2.5), ToFixed(3)}));
    // "BurstPos2" is index 1, as the names count from one.
    EXPECT_EQ(ship.BurstPos[1], (Vec3{ToFixed(0.5), ToFixed(0.25), ToFixed(-1)}));
    // SetMatrix got the direction 1, 0, 0 and the vector 0, 1, 0. The direction becomes the third
    // column and the other vector, negated, the second; the first is at right angles to both.
    EXPECT_EQ(ship.Orientation.GetColumn(0), (Vec3{0, 0, FixedOne}));
    EXPECT_EQ(ship.Orientation.GetColumn(1), (Vec3{0, -FixedOne, 0}));
    EXPECT_EQ(ship.Orientation.GetColumn(2), (Vec3{FixedOne, 0, 0}));
}

TEST(ScriptApi, LeavesAloneWhatIsMissingOrGone)
{
    WorldSetup setup = Running(R"(
        resource gone = CreateObject("Red", "Gone");
        Log(GetProperty(gone, "NoSuchProperty"));
        DeleteAllObject();
        resource other = CreateObject("Red", "Other");
        Log(CreateObject("NoSuchTemplate", "Nothing") ? 0 : 1);
        SetProperty(gone, "Hull", 1); SetPosition(gone, 1.0, 1.0, 1.0); SetRotation(gone, 1.0, 1.0, 1.0);
        SetVector(gone, "JumpDir", 1.0, 0.0, 0.0); SetMatrix(gone, 1.0, 0.0, 0.0, 0.0, 1.0, 0.0); ResetStatus(gone);
        RegisterShipAttacked(gone, "Run"); ResetWeapons(gone); DuplicateShipAmmo(other);
        SetJumpFlag(1); SetWeaponBay(1, 0); AddWeapon(1, "Ion", 1); LoadBackground("Sky");
        Log(GetProperty(gone, "Hull")); Log(GetDistance(gone, other)); Log(GetTargetDistance());
        Log(IsPlayerNeedAmmo(player)); Log(IsPlayerNeedAmmo(other)); Log(other["Hull"]);)");
    setup.hasPlayer = false;
    TestWorld world(setup);

    // The last number matters most: "Other" was created after "Gone" was deleted, and its hull of
    // 100 shows that writing through the stale handle did not reach it.
    EXPECT_EQ(RunAndTakeLog(world), (Lines{"-1", "1", "-1", "-1", "-1", "0", "0", "100"}));
}

TEST(ScriptApi, AddsWeaponsToTheBaysAndRemembersThemInTheMission)
{
    TestWorld world(Running(R"(
        AddWeapon(3, "Rocket", 2);
        AddWeapon(2, "Ion", 1);
        AddWeapon(1, "SMARTBOMB", 2);
        AddWeapon(1, "SMARTBOMB", 5);
        AddWeapon(0, "Dart", 9); AddWeapon(4, "Dart", 9); AddWeapon(1, "Unknown", 9); AddWeapon(1, "", 9);
        SetWeaponBay(2, 0); SetWeaponBay(-1, 0); SetWeaponBay(4, 0);)"));
    const auto& bays = world.Player().Bays;
    // Cleared so that the check at the end sees only what "Run" has done.
    world.Player().WeaponsChanged = false;
    world.scene->CallScript("Run");

    // Bay 0 keeps its gun, as requests for bays 0 and 4 and for unknown weapons are ignored.
    EXPECT_EQ(bays[0]->Name, "lasergun");
    // The 2 rockets asked for bay 3 turn up here, on top of the 4 already there.
    EXPECT_EQ(bays[1]->Ammo, 4 + 2);
    EXPECT_EQ(bays[2]->Name, "Ion");
    EXPECT_EQ(bays[2]->Ammo, 1);
    EXPECT_FALSE(bays[2]->Available);
    EXPECT_EQ(bays[3]->MaxAmmo, 1 + 2);
    // Both smart bomb requests add ammunition, 1 + 2 + 5 = 8, but only the first raises the
    // maximum, which stays at 3.
    EXPECT_EQ(bays[3]->Ammo, 1 + 2 + 5);
    EXPECT_EQ(world.mission.DefaultWeapons, (std::array{3, 2, -1}));
    EXPECT_TRUE(world.Player().WeaponsChanged);
}

TEST(ScriptApi, RefillsAndEnlargesMissileRacksButNotSmartBombs)
{
    TestWorld world({.script = R"(
        long NeedsAmmo(long unused) { return IsPlayerNeedAmmo(GetObject("ThePlayer")); }
        void Refill() { ResetWeapons(GetObject("ThePlayer")); }
        void Enlarge() { DuplicateShipAmmo(GetObject("ThePlayer")); })"});
    world.scene->AddWeapon(3, "SMARTBOMB", 1);
    const auto& bays = world.Player().Bays;
    const auto ammo = [&] { return std::array{bays[1]->Ammo, bays[2]->Ammo, bays[3]->Ammo}; };
    // AskScript passes a number along, so the script function takes one even though it has no use
    // for it.
    const auto needsAmmo = [&] { return world.scene->AskScript("NeedsAmmo", 0)->Word(); };

    bays[1]->Ammo = bays[2]->Ammo = 0;
    // Two empty bays are not enough while the third still has something; the answer turns to 1
    // once all three are at 0.
    EXPECT_EQ(needsAmmo(), 0);
    bays[3]->Ammo = 0;
    EXPECT_EQ(needsAmmo(), 1);

    bays[2]->MaxAmmo = 12;
    world.scene->CallScript("Enlarge");
    // Enlarging also loads the first of these bays, up to 5, but leaves the one with a maximum of
    // 12 empty. The refill then brings that one to 12, and the last bay stays at 0 through both.
    EXPECT_EQ(ammo(), (std::array{5, 0, 0}));
    world.scene->CallScript("Refill");
    EXPECT_EQ(ammo(), (std::array{5, 12, 0}));
}

TEST(ScriptApi, ReachesTheBattleScreenAndThePilot)
{
    TestWorld world(Running(R"(
        SetFogColor(1, 2, 3, 4, 5, 6); SetFogColor2(7); SetFadeLayer(1, 2, 3, 4, 5); SetPackageIcon(9, "Shield");
        WriteText("One", 64, -1, 66); WriteText2("Two", 32, 10, 20); PauseGame(10); PressJump(20);
        ChangeTunnelTexture("red.bmp"); SetWarpColors(); EndWarpColors(); LevelCallBack("none");
        AddScore(100); AddScore(50); AddLife(2);)"));
    world.scene->CallScript("Run");

    // The text functions hand on their second argument last: 64 comes after -1 and 66.
    // LevelCallBack and AddScore leave no call on the screen, and AddLife shows up as ShowLives.
    EXPECT_EQ(world.battle.calls,
              (Lines{"SetFogColors(1, 2, 3, 4, 5, 6)", "SetFogColor2(7)", "SetFadeLayer(1, 2, 3, 4, 5)",
                     "SetPackageIcon(9, Shield)", "WriteText(One, -1, 66, 64)", "WriteText2(Two, 10, 20, 32)",
                     "PauseGame(10)", "PressJump(20)", "ChangeTunnelTexture(red.bmp)", "SetWarpColors()",
                     "EndWarpColors()", "ShowLives()"}));
    EXPECT_EQ(world.pilot.MissionScore, 150);
    EXPECT_EQ(world.pilot.Lives, 2);
}

TEST(ScriptApi, PlaysSoundsAndMusic)
{
    TestWorld world({.script = R"(
        void Play() { PlaySound("laser.wav", 99); PlayMusic("tune.xm", 128); SetMusic("other.xm"); }
        void Stop() { StopMusic(); })"});
    const MemorySoundKit& kit = world.device.host.sound;
    world.AddSound("tune.xm");
    world.AddSound("other.xm");

    world.scene->CallScript("Play");
    ASSERT_EQ(world.TimesHeard("laser.wav"), 1);
    EXPECT_EQ(kit.effects.back().volume, 99);
    ASSERT_TRUE(kit.music);
    // SetMusic does not interrupt what is playing, so the earlier tune is still on.
    EXPECT_EQ(kit.music->name, "tune.xm");
    EXPECT_EQ(kit.music->volume, 128);

    world.scene->CallScript("Stop");
    EXPECT_FALSE(kit.music);
}

TEST(ScriptApi, AppendsToTheSceneLogWithTheLineBreakFirst)
{
    TestWorld world(Running(R"(Log("one"); Log("two");)"));
    world.scene->CallScript("Run");
    // Each entry writes its break before its text, so the file begins with a break and does not
    // end with one.
    EXPECT_EQ(world.device.ReadFile("SceneLog.txt"), "\r\none\r\ntwo");
}

}  // namespace

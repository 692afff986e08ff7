/*
 * Flies, arms, damages and kills the player's ship through the same key commands and object
 * messages that the code under test handles, and reads the outcome from the ship, the scene and
 * the recorded calls of the battle. Keys go in through Hold and Release, the stick through the
 * battle, and nothing moves until the world ticks. Many tests stop one tick short of an expected
 * change and then take that tick, so a delay that is off by one fails.
 */
#include "objects/control_bits.h"
#include "objects/player.h"
#include "render3d/scene/camera.h"
#include "tests/objects/ships.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr int32_t SeekerBay = 1;
constexpr int32_t DartBay = 2;

void Hold(SKPlayer& player, uint32_t key)
{
    player.HudCommand(key, KeyEvent::Down, key);
}

void Release(SKPlayer& player)
{
    // Passing no held keys lets go of whatever was held, so the caller need not name the key.
    player.HudCommand(0, KeyEvent::Up, 0);
}

void Press(SKPlayer& player, uint32_t key)
{
    Hold(player, key);
    Release(player);
}

// How far the nose has turned from +z, in 4096ths of a turn: to the right, and down.
Point Heading(const SKPlayer& player)
{
    // Each angle is taken against z alone, so the result is exact only for a turn about one axis.
    // A nose at (0.707, 0, 0.707) gives 512 steps to the right.
    const Vec3 nose = player.Forward();
    const auto steps = [&](Fixed side) {
        return static_cast<int32_t>(std::lround(std::atan2(side, nose.z) * 2048 / std::numbers::pi));
    };
    return {steps(nose.x), steps(nose.y)};
}

std::vector<const CSprite*> ShownArrows(TestWorld& world)
{
    // Drawing comes first because it brings the arrows up to date. Any visible cockpit sprite
    // counts as an arrow, and the pointers stay owned by the cockpit.
    world.Render();
    std::vector<const CSprite*> arrows;
    for (const auto& entry : world.battle.cockpit.GetSprites()) {
        if (entry.item->IsVisible())
            arrows.push_back(entry.item.get());
    }
    return arrows;
}

TEST(PlayerFlight, AHeldKeyTurnsEverFasterAndItsReleaseStopsTheTurn)
{
    // On easy the yaw gains 2 steps a tick and the pitch 1.5, rounded down, up to the ship's 24.
    const struct {
        uint32_t key;
        bool reversed;
        int32_t ticks;
        Point heading;
    } cases[] = {
        {ControlRight, false, 4, {2 + 4 + 6 + 8, 0}}, {ControlLeft, true, 14, {-(12 * 13 + 2 * 24), 0}},
        {ControlDown, false, 4, {0, 1 + 3 + 4 + 6}},  {ControlUp, false, 4, {0, -(2 + 3 + 5 + 6)}},
        {ControlUp, true, 4, {0, 2 + 3 + 5 + 6}},
    };
    // Rounding down goes towards minus infinity: -1.5, -3, -4.5, -6 become -2, -3, -5, -6, so up
    // turns 16 steps where down turns 14. Reversing flips the sign after the rounding, hence +16.
    // The 14 ticks to the left gain 156 steps in 12 ticks and then 24 twice; the reversal leaves
    // yaw alone.
    for (const auto& c : cases) {
        TestWorld world;
        world.settings.ReverseControl = c.reversed;
        Hold(world.Player(), c.key);
        world.Tick(c.ticks);
        Release(world.Player());
        // Any turn left over after the release would show up in the heading.
        world.Tick(5);

        EXPECT_EQ(Heading(world.Player()), c.heading) << c.key;
        // The transpose of a rotation is its inverse, so the camera looks exactly along the nose.
        EXPECT_EQ(world.scene->GetCamera()->ViewMatrix, world.Player().Orientation.Transpose());
    }
}

TEST(PlayerFlight, FollowsTheThrottleExceptInAHardTurn)
{
    TestWorld world;
    SKPlayer& player = world.Player();
    const Fixed full = player.MaxSpeed;  // 16 times Accel
    const Fixed turning = 3 * player.Accel;

    TestWorld::Configure(player, "Speed = _0.0625");
    // On the player a Speed line does not change the current speed.
    EXPECT_EQ(player.Speed, 0);
    Hold(player, ControlAccelerate);
    world.Tick(20);
    EXPECT_EQ(player.Speed, full);

    Hold(player, ControlLeft);
    world.Tick(20);
    EXPECT_EQ(player.Speed, turning);
    Release(player);

    // The stick turns at half of 24 steps from its first tick, with no build-up. Only DX tells the
    // two runs apart: from 80 pixels on the turn counts as hard. At 79 the speed climbs back to
    // full with no key held, so the throttle keeps its setting.
    for (const int32_t pixels : {79, 80}) {
        world.battle.stick = {.X = FixedOne / 2, .DX = pixels};
        const int32_t before = Heading(player).x;
        world.Tick(20);
        EXPECT_EQ(player.Speed, pixels < 80 ? full : turning);
        EXPECT_EQ(Heading(player).x - before, 20 * 12);
    }

    world.battle.stick = {};
    Hold(player, ControlBrake);
    world.Tick(30);
    EXPECT_EQ(player.Speed, 0);
}

TEST(PlayerWeapons, CycleThroughTheBaysThatHaveSomethingToFire)
{
    TestWorld world;
    SKPlayer& player = world.Player();
    // Bay 3 holds a laser with no ammunition. It can still be chosen, while the empty missile bay
    // is passed over.
    world.scene->AddWeapon(3, "Ion", 0);
    player.Bays[SeekerBay]->Ammo = 0;

    Press(player, ControlNextWeapon);
    EXPECT_EQ(player.SelectedBay, DartBay);
    Press(player, ControlNextWeapon);
    EXPECT_EQ(player.LaserPower, 80);
    EXPECT_FALSE(player.IsLaserHit);
    Press(player, ControlNextWeapon);
    EXPECT_EQ(player.LaserPower, 50);
    EXPECT_TRUE(player.IsLaserHit);

    // With no weapon in any bay the selection falls back to 0, and the key and the trigger
    // together make one refusal sound.
    player.Bays = {};
    Press(player, ControlNextWeapon);
    Hold(player, ControlFire);
    world.Tick();
    EXPECT_EQ(player.SelectedBay, 0);
    EXPECT_EQ(world.TimesHeard("sounds/ingame/notavailable1.wav"), 1);
}

TEST(PlayerWeapons, MissilesArePacedAndAnEmptyBayGivesWayToItsLikeThenToTheLaser)
{
    TestWorld world;
    SKPlayer& player = world.Player();
    player.Bays[SeekerBay]->Ammo = 2;
    player.Bays[DartBay]->Ammo = 1;  // of the same template
    player.SelectBay(SeekerBay);
    Hold(player, ControlFire);

    int32_t launched = 0;
    // Launches fall on ticks 30, 60 and 77. The second empties the first bay and moves the
    // selection to the other bay with the same missile; the third empties that one too and returns
    // to bay 0.
    for (const auto& [ticks, nextBay] : {std::pair{30, SeekerBay}, {30, DartBay}, {17, 0}}) {
        world.Tick(ticks - 1);
        EXPECT_EQ(world.battle.missilesLaunched, launched);
        world.Tick();
        EXPECT_EQ(world.battle.missilesLaunched, ++launched);
        EXPECT_EQ(player.SelectedBay, nextBay);
    }
    EXPECT_EQ(RocketsIn(world).size(), 3u);
}

TEST(PlayerWeapons, ASmartBombCallsTheScriptWhichMayRefitItsBay)
{
    TestWorld world({.script = R"(long SmartBombActivated() { Log("boom"); AddWeapon(3, "Dart", 5); return 0; })"});
    SKPlayer& player = world.Player();
    world.scene->AddWeapon(3, "SMARTBOMB", 1);
    player.SelectBay(3);
    player.FireHeld = true;

    world.Tick(17);
    EXPECT_EQ(world.TakeLog(), Lines{"boom"});
    EXPECT_EQ(world.battle.missilesLaunched, 0);
    // The script puts a Dart into the very bay being fired. Its 5 rounds must stay whole: the
    // spent bomb may not be charged to the new weapon.
    EXPECT_EQ(player.GetSelectedWeapon()->Ammo, 5);
}

TEST(PlayerWeapons, AutoFireWaitsForTheCrosshairOnlyWithAutoAiming)
{
    const struct {
        bool autoTarget;
        double enemyX;
        bool available;
        int32_t shots;
    } cases[] = {{false, 20, true, 4}, {true, 20, true, 0}, {true, 1, true, 4}, {false, 1, false, 0}};

    // At x = 20 and depth 20 the enemy is 45 degrees off the nose, which holds fire only while
    // AutoTarget is on. In the last case the laser bay itself is switched off.
    for (const auto& c : cases) {
        TestWorld world;
        world.settings.AutoTarget = c.autoTarget;
        world.Player().AutoFire = true;
        world.scene->SetWeaponBay(0, c.available);
        SpawnDummy(world, "Red", c.enemyX, 0, 20);
        world.Tick(12);  // two volleys of two
        EXPECT_EQ(world.battle.laserShots, c.shots);
    }
}

TEST(PlayerTargets, ALockTakesTimeToGainAndToLose)
{
    TestWorld world;
    SKPlayer& player = world.Player();
    SKObject& enemy = SpawnDummy(world, "Red", 0, 0, 20);
    player.SelectBay(SeekerBay);

    world.Tick(2 + 29);  // it is chosen, then sighted
    EXPECT_EQ(player.LockState, LockStatus::Locking);
    world.Tick();
    EXPECT_EQ(player.LockState, LockStatus::Locked);

    // Out of range now. The lock survives nine ticks of this and drops on the tenth, so a brief
    // loss of sight does not cost it.
    enemy.Position.z = ToFixed(32);
    world.Tick(9);
    EXPECT_EQ(player.LockState, LockStatus::Locked);
    world.Tick();
    EXPECT_EQ(player.LockState, LockStatus::None);
}

TEST(PlayerTargets, AutoFireLaunchesOnALockWhoseConeNarrowsWithTheDifficulty)
{
    for (const Difficulty difficulty : {Difficulty::Normal, Difficulty::Hard}) {
        TestWorld world({.difficulty = difficulty});
        const SKObject& enemy = SpawnDummy(world, "Red", 4.5, 0, 20);  // 12.7 degrees off the nose
        world.Player().SelectBay(SeekerBay);
        world.Player().AutoFire = true;

        // On hard the enemy lies outside the narrower cone, so nothing is launched and all 100
        // ticks pass without damage.
        EXPECT_EQ(world.TickUntil([&] { return IsDamaged(enemy); }, 100), difficulty == Difficulty::Normal);
    }
}

TEST(PlayerTargets, TheNearestEnemyComesFirstAndTheKeyGoesRoundWhatIsAhead)
{
    TestWorld world;
    SKPlayer& player = world.Player();
    SKObject& crate = world.Spawn("Crate", "", 0, 0, 5);
    crate.ScanRadius = ToFixed(6);
    const SKObject& behind = SpawnDummy(world, "Red", 0, 0, -10);
    const SKObject& ahead = SpawnDummy(world, "Red", 10, 0, 40);
    world.Spawn("Rock", "", 0, 0, 20);

    world.Tick();
    // The crate is nearer, at 5 against 10, but an enemy is preferred for the first choice.
    EXPECT_EQ(player.GetTarget(), &behind);
    // The list's type is spelled out because the addresses are of const and non-const objects,
    // from which it could not be deduced. The enemy behind and the rock are left out of the round.
    for (const SKObject* expected : std::initializer_list<const SKObject*>{&crate, &ahead, &crate, &ahead}) {
        Press(player, ControlNextTarget);
        EXPECT_EQ(player.GetTarget(), expected);
    }
    // No tick passed while the crate was the target, and choosing it does not scan it by itself.
    // Two ticks later it has been scanned, being 5 away with a ScanRadius of 6.
    EXPECT_FALSE(crate.Scanned);

    world.scene->DestroyGroup("Red", false);
    world.Tick(2);
    EXPECT_EQ(player.GetTarget(), &crate);
    EXPECT_TRUE(crate.Scanned);
}

TEST(PlayerTargets, ATargetInSightGetsASquareUnlessItIsDisabled)
{
    TestWorld world;
    SKObject& enemy = SpawnDummy(world, "Red", 0, 0, 20);
    enemy.Radius = FixedOne;  // 16 pixels at that distance
    world.Tick();
    // Reads the upper right corner of the square around the view's centre at (240, 256). Each call
    // draws a new frame, so the second one sees the enemy disabled.
    const auto corner = [&] { return world.Render()[(256 - 16) * ScreenWidth + 240 + 16]; };

    // In 5-6-5 pixels this is pure red.
    EXPECT_EQ(corner(), 0xF800);
    EXPECT_TRUE(ShownArrows(world).empty());
    enemy.System = 0;
    EXPECT_EQ(corner(), 0);
}

TEST(PlayerTargets, ATargetOutOfSightGetsAnArrowOnTheWindowsRim)
{
    // The arrow is 16 pixels wide, and so keeps 11 from either side.
    const struct {
        double x, y, z;
        Point at;
    } cases[] = {{20, 0, 10, {469, 256}},
                 {-1, 0, -20, {11, 256}},
                 {0, -20, 20, {240, 60}},
                 {0, 10, 20, {240, 370}},
                 {20, 20, 10, {469, 467}}};

    // The lower rim is not level: straight down the arrow stops at 370, in the corner it goes to
    // 467. An enemy behind the ship and slightly to the left still gets its arrow on the left.
    for (const auto& c : cases) {
        TestWorld world;
        SpawnDummy(world, "Red", c.x, c.y, c.z);
        world.Tick();

        const std::vector<const CSprite*> arrows = ShownArrows(world);
        // Stops the test here, since the lines below read the first arrow.
        ASSERT_EQ(arrows.size(), 1u);
        EXPECT_EQ((Point{arrows[0]->GetX(), arrows[0]->GetY()}), c.at);
        // The arrow points away from (240, 320), not from the view's centre. At (469, 256) the
        // outward direction is -15.6 degrees, so the sprite's angle must be 105.6. The remainder
        // brings differences of whole turns to 0.
        const double outward = std::atan2(c.at.y - 320, c.at.x - 240) * 180 / std::numbers::pi;
        EXPECT_NEAR(std::remainder(90 - outward - InUnits(arrows[0]->GetAngle()), 360), 0, 1.5);
    }
}

TEST(PlayerTargets, TheThreeNearestOtherEnemiesGetArrowsToo)
{
    TestWorld world;
    for (const double x : {20, -60, 30, 10, -50, 40})
        SpawnDummy(world, "Red", x, 0, 0);
    world.Tick(2);

    const std::vector<const CSprite*> arrows = ShownArrows(world);
    // The target at 10 and the others at 20, 30 and 40 are all to the right. Those at -50 and -60
    // are too far down the order; an arrow for one would add to the count of frame 0, which the
    // target's own arrow does not use.
    EXPECT_EQ(std::ranges::count(arrows, 469, &CSprite::GetX), 4);
    EXPECT_EQ(std::ranges::count(arrows, 0, &CSprite::GetFrame), 3);
}

TEST(PlayerDamage, TakesHitsFromAllButItsFriends)
{
    const struct {
        const char* shooter;
        Impact impact;
        int32_t shield, hull, system;
    } cases[] = {
        {"Red", {500, HitKind::Hull}, 1500, 1000, 100},  {"Red", {2300, HitKind::Hull}, 0, 700, 100},
        {"Red", {30, HitKind::System}, 2000, 1000, 70},  {"Red", {130, HitKind::System}, 2000, 1000, 0},
        {"Blue", {500, HitKind::Hull}, 2000, 1000, 100},
    };
    // The ship starts with 2000 shield, 1000 hull and 100 system. Of 2300 damage the 300 that the
    // shield cannot take reach the hull; system damage passes the shield by and stops at 0.
    for (const auto& c : cases) {
        TestWorld world;
        SKPlayer& player = world.Player();
        player.OnEvent(ObjectMessage::LaserHit(c.impact, {}, &world.Spawn(c.shooter)));
        EXPECT_EQ(std::tuple(player.Shield, player.Hull, player.System), std::tuple(c.shield, c.hull, c.system));
    }
}

TEST(PlayerDamage, TheScreenFlashesBlueAndOnALowShieldRed)
{
    TestWorld world;
    // Each hit takes 1000 of the 2000 shield: the first leaves half and flashes blue, the second
    // leaves nothing and flashes red.
    for (int32_t hit = 0; hit < 2; ++hit)
        world.Player().OnEvent(ObjectMessage::LaserHit({1000}));

    ASSERT_EQ(world.battle.calls.size(), 2u);
    EXPECT_TRUE(world.battle.calls[0].starts_with("SetFadeLayer(0, 0, 255,"));
    EXPECT_TRUE(world.battle.calls[1].starts_with("SetFadeLayer(255, 0, 0,"));
}

TEST(PlayerDamage, DeathIsWatchedFromOutsideAndThenFailsTheMission)
{
    for (const bool isLong : {false, true}) {
        TestWorld world;
        const G3DCamera& camera = *world.scene->GetCamera();
        world.Player().IsLongExplosion = isLong;
        world.Player().Hull = 0;

        world.Tick();
        EXPECT_EQ(world.battle.calls, (std::vector<std::string>{"WidenView()", "ShowDeathView()"}));
        EXPECT_EQ(camera.Viewport.bottom, ScreenHeight);

        // The mission fails 150 ticks after the death was noticed, or 250 for a long explosion.
        // Meanwhile the camera has drawn back by more than 3 units.
        world.Tick(isLong ? 249 : 149);
        EXPECT_EQ(world.battle.result, MissionResult::None);
        EXPECT_LT(camera.Position.z, ToFixed(-3));
        world.Tick();
        EXPECT_EQ(world.battle.result, MissionResult::Failure);
        // The player's object outlives the failure, so code that runs afterwards can still reach
        // it.
        EXPECT_NE(world.scene->Player, nullptr);
    }
}

TEST(PlayerJump, LeavesTheOldAreaAndArrivesRefittedInTheNext)
{
    for (const bool survival : {false, true}) {
        TestWorld world({.script = R"(
            long Init() { EnableHyperJump(1); SetJumpFlag(0); return 0; }
            long cb_HyperSpaceJumpPressed() { DoHyperJump("NextArea"); return 0; }
            long NextArea() { CreateObject("Rock", "New"); return 0; }
        )"});
        world.battle.survival = survival;
        SKPlayer& player = world.Player();
        world.Spawn("Rock", "Old", 0, 50, 0);
        player.Orientation = Mat3::RotationY(700);
        player.Hull = 1;
        player.Bays[SeekerBay]->Ammo = 0;

        // The key only calls the script's callback, which starts the jump and names the function
        // that fills the next area.
        Press(player, ControlHyperjump);
        // Both keys stay down through the whole jump and must do nothing: no shots are counted,
        // and the ship ends unturned.
        Hold(player, ControlFire | ControlLeft);
        // The phases last 92, 80 and 86 ticks, each checked on its last tick and on the one that
        // ends it.
        for (const auto& [phase, ticks] : {std::pair{HyperspacePhase::Charge, 40 + 52},
                                           {HyperspacePhase::Tunnel, 80},
                                           {HyperspacePhase::Arrival, 86}}) {
            world.Tick(ticks - 1);
            EXPECT_EQ(world.scene->HyperspaceState, phase);
            world.Tick();
            EXPECT_NE(world.scene->HyperspaceState, phase);
        }

        EXPECT_FALSE(player.InHyperspace);
        EXPECT_EQ(player.JumpFlag, SKPlayer::NoJump);
        EXPECT_EQ(player.Orientation, Mat3{});
        EXPECT_NEAR(InUnits(player.Position.z), 1365.3, 0.1);
        EXPECT_EQ(player.Speed, ToFixed(0.125 * 3 / 4));
        EXPECT_EQ(player.Hull, 1000);
        // Survival keeps the ammunition as it was, here 0, though the hull is repaired either way.
        EXPECT_EQ(player.Bays[SeekerBay]->Ammo, survival ? 0 : 4);
        EXPECT_EQ(world.battle.laserShots, 0);
        EXPECT_FALSE(world.scene->FindObject("Old"));
        EXPECT_TRUE(world.scene->FindObject("New"));
        for (const std::string sound : {"chargeup", "enter", "chargedown"})
            EXPECT_EQ(world.TimesHeard("sounds/ingame/hyper" + sound + "1.wav"), 1) << sound;
    }
}

TEST(PlayerJump, IsCancelledByDeathAndCannotBeBegunByAWreck)
{
    TestWorld world;
    SKPlayer& player = world.Player();
    world.scene->DoHyperJump("Nowhere");
    // Within the 92 ticks of the charge, so the ship dies before it enters the tunnel.
    world.Tick(80);

    player.Hull = 0;
    world.Tick();
    EXPECT_EQ(world.scene->HyperspaceState, HyperspacePhase::Off);
    // A target speed raised for the jump must not remain after it is called off.
    EXPECT_LE(player.TargetSpeed, player.MaxSpeed);

    world.scene->DoHyperJump("Nowhere");
    world.Tick();
    EXPECT_EQ(world.scene->HyperspaceState, HyperspacePhase::Off);
}

}  // namespace

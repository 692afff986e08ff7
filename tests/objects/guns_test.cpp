/*
 * Checks which guns a ship fires, where it aims them, and how a bolt flies, hits and leaves the
 * scene. The volley tests tell the guns from the places where bolts start, so they rely on the
 * order in which the scene lists them. The bolt tests put a bolt into the scene by hand, step the
 * world and compare damage and the list after chosen ticks.
 */
#include "objects/laser_bolt.h"
#include "tests/objects/plain_objects.h"

namespace {

// The guns of a volley as digits, told from where the bolts start.
std::string Volley(SKObject& ship)
{
    ship.Scene.RemoveAll();
    // Without this the wait left by the previous volley would hold back the next one.
    ship.FireCooldown = 0;
    ship.FireVolley({}, nullptr);

    const Vec3L muzzles[] = {Place(0.25, 0.125, 0), Place(-0.25, 0.125, 0), Place(0.25, -0.125, 0),
                             Place(-0.25, -0.125, 0)};
    std::string guns;
    // Prepending turns the list's order round: bolts listed as 1, 0 read "01". A bolt that starts
    // at none of the four places would show as 4.
    for (const G3DObject& bolt : ship.Scene.GetListed())
        guns.insert(0, std::to_string(std::ranges::find(muzzles, bolt.Position) - muzzles));
    return guns;
}

void Shoot(SKObject& shooter, const Vec3L& from, Fixed speed = ToFixed(1.2))
{
    shooter.Scene.Add(std::make_unique<LaserBolt>(shooter, from, Vec3{0, 0, FixedOne}, speed));
}

TEST(Guns, TakeTurnsByFireMode)
{
    // A space follows each volley, so five spaces mean five calls that fired nothing.
    const struct {
        int32_t guns, mode;
        std::string_view volleys;
    } cases[] = {
        {1, 1, "0 1 2 3 0 "}, {2, 1, "0 1 2 3 0 "}, {4, 2, "01 23 01 23 01 "}, {2, 4, "0123 0123 0123 0123 0123 "},
        {1, 2, "     "},      {3, 1, "     "},      {4, 3, "     "},
    };
    TestWorld world;
    for (const auto& c : cases) {
        SKObject& ship = AddBall(world, {});
        ship.GunNum = c.guns;
        ship.FireMode = c.mode;
        std::string volleys;
        for (int32_t volley = 0; volley < 5; ++volley)
            volleys += Volley(ship) + " ";
        EXPECT_EQ(volleys, c.volleys);
    }

    SKObject& refitted = AddBall(world, {}, "GunNum = 4\nFireMode = 2");
    // An index in the middle of a pair is brought back to the pair's start: 3 gives guns 2 and 3,
    // not 3 and 0.
    refitted.GunIndex = 3;
    EXPECT_EQ(Volley(refitted), "23");
}

TEST(Guns, CoolDownBetweenVolleys)
{
    TestWorld world;
    SKObject& ship = AddBall(world, Place(0, 0, 3), "GunNum = 4\nFireMode = 2\nFireRate = 3");
    // With a FireRate of 3 the calls after one and two ticks fire nothing and make no sound; the
    // one after three ticks fires again.
    for (const int32_t bolts : {2, 0, 0, 2}) {
        EXPECT_EQ(ship.FireVolley(u"laser.wav", nullptr), bolts);
        world.Tick();
    }
    EXPECT_EQ(world.TimesHeard("laser.wav"), 2);
}

TEST(Guns, ThePlayerAimsAtAnEnemyInRangeAndNearTheNose)
{
    // At a depth of 20 the cone of the crosshair is 5.8 wide, and the aim assist's 5.7 on easy and 4.4 on normal.
    const struct {
        Difficulty difficulty;
        Vec3L target;
        TargetKind kind;
        bool inCrosshair, assisted;
    } cases[] = {
        {Difficulty::Easy, Place(5, 0, 20), TargetKind::Enemy, true, true},
        {Difficulty::Normal, Place(5, 0, 20), TargetKind::Enemy, true, false},
        {Difficulty::Easy, Place(7, 0, 20), TargetKind::Enemy, false, false},
        {Difficulty::Easy, Place(2, 0, 32), TargetKind::Enemy, false, false},
        {Difficulty::Easy, Place(5, 0, 20), TargetKind::Friend, false, false},
    };
    // The fourth target is only 2 off the axis, but a depth of 32 is out of range.
    for (const auto& c : cases) {
        TestWorld world({.difficulty = c.difficulty});
        SKObject& player = world.Player();
        SKObject& target = AddBall(world, c.target);
        target.TargetType = c.kind;

        player.IsInCrosshair(&target);
        EXPECT_EQ(player.InCrosshair, c.inCrosshair);
        // An assisted aim points straight at the resting target: (5, 0, 20) has length 20.62,
        // which gives 0.2425 and 0.9701.
        const Vec3 aim = player.AimLead({}, player.Forward(), ToFixed(1.2), &target);
        EXPECT_TRUE(c.assisted ? IsNear(aim, 0.2425, 0, 0.9701) : IsNear(aim, 0, 0, 1));
    }
}

TEST(Guns, TheAimLeadsATargetByItsSpeedTowardsTheGun)
{
    TestWorld world;
    SKObject& target = AddBall(world, Place(0, 0, 20), "TargetType = 1\nSpeed = _0.25");
    // Turned by 135 degrees, it flies sideways and towards the gun alike. A lead of 3.21 along
    // that heading moves the aim point to (2.27, 0, 17.73), whose direction is (0.127, 0, 0.992).
    target.Turn(Mat3::RotationY(3 * QuarterTurn / 2));

    // It closes at 0.3 * 0.707, so b = -8.49 and a = -1.35: the lead is (8.49 + 47.2 / 256) / 2.7 = 3.21 units.
    EXPECT_TRUE(IsNear(world.Player().AimLead({}, {0, 0, FixedOne}, ToFixed(1.2), &target), 0.127, 0, 0.992, 0.003));
}

TEST(Bolt, PassesItsShooterHitsOnceAndIsSeenToArrive)
{
    TestWorld world({.hasPlayer = false});
    SKObject& shooter = AddBall(world, {}, "LaserPower = 30\nLTTL = 40");
    SKObject& missed = AddBall(world, Place(1.1, 0, 5));
    SKObject& target = AddBall(world, Place(0.9, 0, 10));
    // The bolt starts behind its shooter and flies through it along x = 0. With a radius of 1, the
    // ball at 1.1 is missed and the one at 0.9 is hit.
    Shoot(shooter, Place(0, 0, -2));
    world.Tick(50);

    EXPECT_EQ(std::tuple(shooter.Hull, missed.Hull, target.Hull), std::tuple(100, 100, 70));
    // Past its lifetime of 40 ticks the spent bolt is still listed; it goes on the first tick
    // after a frame was drawn.
    EXPECT_EQ(CountOf(world.scene->GetListed()), 1);
    world.Render();
    world.Tick();
    EXPECT_EQ(CountOf(world.scene->GetListed()), 0);
}

TEST(Bolt, FliesForItsLifetimeWithTheColorOfItsGun)
{
    TestWorld world({.hasPlayer = false});
    SKObject& shooter = AddBall(world, {}, "LTTL = 3\nLaserColor = 0x010203");
    EXPECT_EQ(LaserBolt(shooter, {}, {}, 0).Color, PackPixel(2, 8, 6));

    Shoot(shooter, {});
    world.Tick(2);
    EXPECT_TRUE(IsNear((*world.scene->GetListed().begin()).Position, 0, 0, 2.4));
    // A bolt that ran out without a hit needs no drawn frame before it goes.
    world.Tick();
    EXPECT_EQ(CountOf(world.scene->GetListed()), 0);
}

TEST(Bolt, TestsAMeshOnEveryOtherTickAndOutlivesItsShooter)
{
    TestWorld world({.hasPlayer = false});
    SKObject& shooter = AddBall(world, {}, "LaserPower = 30\nIsLaserHit = 0");
    SKObject& block = AddBlock(world, Place(0, 0, 20));
    // The start lies on the block's front face, at 20 - 2 = 18. The second tick must therefore
    // test the path of both ticks, or the bolt would already be inside, at 18.5.
    Shoot(shooter, Place(0.5, 1, 18), ToFixed(0.25));
    world.scene->DeleteObject(shooter);

    world.Tick();
    EXPECT_EQ(block.System, 100);
    world.Tick();
    EXPECT_EQ(std::tuple(block.System, block.Hull), std::tuple(70, 100));
    EXPECT_TRUE(IsNear((*world.scene->Effects.begin()).Position, 0.5, 1, 18));
}

}  // namespace

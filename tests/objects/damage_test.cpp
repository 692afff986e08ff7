/*
 * Sends laser and collision messages to objects and checks how the power is shared between shield,
 * hull and system, who is credited and what is heard or drawn. The explosion tests then follow an
 * object whose hull is used up until it leaves the scene. Most messages are delivered directly, so
 * a hit takes effect without a bolt in flight, and ticks are needed only for what happens over
 * time.
 */
#include "tests/objects/plain_objects.h"

namespace {

constexpr std::string_view HitSound = "sounds/ingame/hit2.wav";

TEST(Damage, OverflowsFromTheShieldIntoHullOrSystem)
{
    // The shield takes its 10 first. Of a power of 25, the other 15 come off the hull of 50 and
    // leave 35, or off the system of 10, which ends at 0 with the hull untouched. A power of 20
    // uses up the system exactly: a laser then does not stop the object, while a collision does.
    const struct {
        bool collision;
        HitKind kind;
        int32_t power, shield, hull, system;
        bool stopped;
    } cases[] = {
        {false, HitKind::Hull, 4, 6, 50, 10, false},        {false, HitKind::Hull, 25, 0, 35, 10, false},
        {false, HitKind::SilentHull, 25, 0, 35, 10, false}, {false, HitKind::System, 25, 0, 50, 0, true},
        {false, HitKind::System, 20, 0, 50, 0, false},      {true, HitKind::System, 20, 0, 50, 0, true},
        {true, HitKind::Hull, 25, 0, 35, 10, false},
    };
    for (const auto& c : cases) {
        TestWorld world;
        SKObject& other = AddBall(world, {});
        // The speed is set so that a stop can be seen.
        SKObject& ball = AddBall(world, Place(0, 0, 3), "Shield = 10\nHull = 50\nSystem = 10\nSpeed = _1");
        const Impact impact{c.power, c.kind};
        ball.OnEvent(c.collision ? ObjectMessage::Collision(impact, other) : ObjectMessage::LaserHit(impact));

        EXPECT_EQ(std::tuple(ball.Shield, ball.Hull, ball.System), std::tuple(c.shield, c.hull, c.system));
        EXPECT_EQ(ball.Speed == 0, c.stopped);
        EXPECT_EQ(ball.LastAttackWeapon, c.collision ? AttackWeapon::Collision : AttackWeapon::Laser);
        // The comparison yields 1 or 0, so the sound must be heard exactly once or not at all.
        EXPECT_EQ(world.TimesHeard(HitSound), !c.collision && c.kind != HitKind::SilentHull);
    }
}

TEST(Damage, Saturates)
{
    TestWorld world;
    SKObject& capital = world.Spawn("Capital");
    SKObject& ball = AddBall(world, {});
    // One crash would not be enough: a wrap to a positive value can show only when a hull far
    // below zero is lowered further.
    for (int32_t crash = 0; crash < 3; ++crash) {
        ball.OnEvent(ObjectMessage::Collision(capital.GetCollisionDamage(), capital));
        EXPECT_LT(ball.Hull, 0);
    }
}

TEST(Damage, TheProtectedFlashButTakeNoneAndTheInvulnerableDoNotEvenFlash)
{
    TestWorld world;
    const ObjectMessage hit = ObjectMessage::LaserHit({30}, {}, &world.Player());

    SKObject& invulnerable = AddBall(world, Place(0, 0, 3), "Invulnerable = 1");
    invulnerable.OnEvent(hit);
    invulnerable.OnEvent(ObjectMessage::Collision({30}, world.Player()));
    EXPECT_EQ(invulnerable.Hull, 100);
    EXPECT_EQ(CountOf(world.scene->Effects), 0);

    SKObject& ally = AddBall(world, Place(0, 0, 3), "PlayerCanShootMe = 0");
    ally.OnEvent(hit);
    EXPECT_EQ(ally.Hull, 100);
    // This one flash is the ally's, as the invulnerable ball had added none.
    EXPECT_EQ(CountOf(world.scene->Effects), 1);
    EXPECT_EQ(world.battle.laserHits, 0);

    // The protection holds against the player alone, so the same power from another attacker takes
    // its full 30.
    ally.OnEvent(ObjectMessage::LaserHit({30}, {}, &invulnerable));
    EXPECT_EQ(ally.Hull, 70);
}

TEST(Damage, ThePlayerIsCreditedWithEveryHitAndEachKillOnce)
{
    TestWorld world;
    SKObject& shot = world.Spawn("Fighter");
    SKObject& rock = world.Spawn("Rock");
    // The fighter is hit three times, also after its end, and the rock once. That makes four hits
    // but a single kill, since the further hits and the rock add none.
    for (SKObject* victim : {&shot, &shot, &shot, &rock})
        victim->OnEvent(ObjectMessage::LaserHit({150}, {}, &world.Player()));
    EXPECT_EQ(std::tuple(world.battle.laserHits, world.battle.laserKills), std::tuple(4, 1));
    EXPECT_TRUE(shot.PlayerKillMe);
    EXPECT_FALSE(rock.PlayerKillMe);

    SKObject& rocket = world.Spawn("Rocket");
    world.Spawn("Fighter").OnEvent(ObjectMessage::Collision({300}, rocket));
    // The owner decides who gets the credit. The fighter struck before this line does not count,
    // the fighter and the mine struck after it are two hits, and of these only the fighter is a
    // kill.
    rocket.Owner = &world.Player();
    world.Spawn("Fighter").OnEvent(ObjectMessage::Collision({300}, rocket));
    world.Spawn("Mine").OnEvent(ObjectMessage::Collision({300}, rocket));
    EXPECT_EQ(std::tuple(world.battle.missileHits, world.battle.missileKills), std::tuple(2, 1));
}

TEST(Damage, RammingByThePlayerDestroysAllButCapitalShips)
{
    TestWorld world;
    SKObject& fighter = world.Spawn("Fighter");
    SKObject& capital = world.Spawn("Capital");
    for (SKObject* victim : {&fighter, &capital})
        victim->OnEvent(ObjectMessage::Collision({1}, world.Player()));
    EXPECT_LT(fighter.Hull, 0);
    EXPECT_EQ(capital.Hull, 5000);
    EXPECT_EQ(world.battle.missileHits, 0);
}

TEST(Damage, TheShieldRechargesUpToItsMaximum)
{
    TestWorld world;
    SKObject& ball = AddBall(world, Place(0, 0, 9), "MaxShield = 10\nShield = 3\nShieldCharge = 4");
    world.Tick();
    EXPECT_EQ(ball.Shield, 7);
    // The second charge would give 7 + 4 = 11 and is cut to the maximum.
    world.Tick();
    EXPECT_EQ(ball.Shield, 10);
}

TEST(Explosion, AShortOneHidesTheObjectAndLastsAsLongAsItsAnimation)
{
    TestWorld world;
    const ObjectHandle ball = &AddBall(world, Place(0, 0, 3), "Hull = 0");
    world.Tick();
    EXPECT_FALSE(ball.Get()->RenderObject);
    EXPECT_FALSE(ball.Get()->IsCollide);
    EXPECT_FALSE(ball.Get()->GetRadarInfo());
    EXPECT_EQ(world.TimesHeard("sounds/ingame/fighter_exp.wav"), 1);

    world.Tick(4);
    // The object outlives its picture for as long as the animation plays: it is still there after
    // five ticks in all and gone after the sixth.
    EXPECT_TRUE(ball.Get());
    world.Tick();
    EXPECT_FALSE(ball.Get());
    EXPECT_EQ(CountOf(world.scene->Effects), 0);
}

TEST(Explosion, EndsAtOnceWithoutAModelOrAnAnimationToPlay)
{
    TestWorld world;
    const ObjectHandle still = &AddBall(world, Place(0, 0, 9), "Hull = 0\nExplosionAnim = \"glow.spr\"");
    // An object made without a template has no model to blow up. Both objects must go, which
    // leaves the player as the one in the scene.
    SKObject& bare = world.scene->AddObject(std::make_unique<SKObject>(*world.scene));
    bare.OnEvent(ObjectMessage::LaserHit({1}));
    world.Tick(2);
    EXPECT_FALSE(still.Get());
    EXPECT_EQ(CountOf(world.scene->Objects), 1);
}

TEST(Explosion, ALongOneScattersDebrisBeforeItsBlast)
{
    const struct {
        bool capital;
        int32_t debris, blast, end;
    } cases[] = {{false, 26, 100, 130}, {true, 46, 180, 220}};
    for (const auto& c : cases) {
        TestWorld world;
        SKObject& ship = AddBall(world, Place(0, 0, 9), "IsLongExplosion = 1\nHull = 0");
        ship.IsCapital = c.capital;
        // This first call starts the explosion and is left out of the count.
        ship.UpdateDamage();

        int32_t ticks = 0;
        // The damage is updated directly and the world is not ticked, so the effects pile up and
        // can be counted. The loop ends with the call that hides the object, which is the moment
        // of the blast.
        while (ship.RenderObject && ship.UpdateDamage())
            ++ticks;
        EXPECT_EQ(ticks, c.blast);
        // The one beyond the debris is the blast itself.
        EXPECT_EQ(CountOf(world.scene->Effects), c.debris + 1);

        // The count is raised ahead of each call, so the call that returns false is included. The
        // limit keeps an explosion that never ends from hanging the test.
        for (++ticks; ticks < 1000 && ship.UpdateDamage();)
            ++ticks;
        EXPECT_EQ(ticks, c.end);
    }
}

}  // namespace

/*
 * Checks the geometric tests for spheres, meshes, rays and segments on their own, then the pass
 * that applies them to all pairs in a scene. The later tests place objects, run the pass once or
 * more and read the hulls to see who was hit. Objects that record their callbacks, or create and
 * delete others from within them, show what the pass reports and that it copes with a scene that
 * changes under it.
 */
#include "objects/collision_pass.h"
#include "objects/intersection.h"
#include "tests/objects/plain_objects.h"

#include <functional>

namespace {

// Writes down what the pass tells it.
struct Witness : SKObject {
    using SKObject::SKObject;

    // The base handler is not called, so a test decides alone what an attack sets off.
    void OnAttacked(SKObject* /*attacker*/) override { whenAttacked(); }
    void OnTouch(SKObject& /*other*/) override { ++touches; }
    // A null push is stored as a zero vector, so that "no need to evade" still leaves an entry
    // that can be told from no call at all.
    void SetEvadePoint(const Vec3* push) override { evasions.push_back(push ? *push : Vec3{}); }

    // It starts with an empty action because calling a std::function that holds nothing throws.
    std::function<void()> whenAttacked = [] {};
    int32_t touches = 0;
    std::vector<Vec3> evasions;
};

class Collision : public testing::Test {
protected:
    // Runs the pass without a tick of the world, so positions stay exactly where the test put
    // them.
    void Pass() { ResolveCollisions(*world.scene); }

    TestWorld world{{.hasPlayer = false}};
};

TEST_F(Collision, SpheresTouchAtHalfTheSumOfTheirRadii)
{
    SKObject& ball = AddBall(world, {});
    ball.Radius = ToFixed(3);
    // The radii 3 and 1 give a limit of (3 + 1) / 2 = 2, which lies between the two distances
    // tried.
    EXPECT_TRUE(CollideSpheres(ball, AddBall(world, Place(0, 1.9, 0)), ToFixed(10)));
    EXPECT_FALSE(CollideSpheres(ball, AddBall(world, Place(0, 2.1, 0)), ToFixed(10)));
}

TEST_F(Collision, ASphereTouchesAMeshAtACornerOrOnAFaceWithANearCorner)
{
    SKObject& block = AddBlock(world, Place(10, 0, 0));
    const Fixed radius = ToFixed(0.5);
    // The block reaches 2 units from its centre. This point is 0.2 off the corner along each axis,
    // or 0.35 in all, which is within the radius of 0.5. With 0.4 along each axis it is 0.69 and
    // too far. The next two points lie 0.4 and 0.6 off a face.
    EXPECT_TRUE(CollideSphereMesh(block, Place(12.2, 2.2, 2.2), radius));
    EXPECT_FALSE(CollideSphereMesh(block, Place(12.4, 2.4, 2.4), radius));
    EXPECT_TRUE(CollideSphereMesh(block, Place(10.5, -1, -2.4), radius));
    EXPECT_FALSE(CollideSphereMesh(block, Place(10.5, -1, -2.6), radius));

    // The eighth of a turn is about z, so a face now looks along the diagonal. The point (1.6,
    // 1.6) from the centre is 2.26 away and so 0.26 off that face, while (2, 2) is 2.83 away and
    // 0.83 off it.
    block.Yaw(QuarterTurn / 2);
    EXPECT_TRUE(CollideSphereMesh(block, Place(11.6, 1.6, 0), radius));
    EXPECT_FALSE(CollideSphereMesh(block, Place(12, 2, 0), radius));

    // The place still lies 0.26 off the face, but the nearest corners are about 2.8 away, which
    // this limit no longer accepts as near.
    block.MaxFaceSize = ToFixed(4);
    EXPECT_FALSE(CollideSphereMesh(block, Place(11.6, 1.6, 0), radius));
}

TEST_F(Collision, ARayEntersASphereThatIsAheadAndWithinItsLength)
{
    const SKObject& ball = AddBall(world, Place(0, 0, 10));
    // The length is measured to the centre of the sphere, not to its surface. From z = 6.9 the
    // surface is 2.1 away but the centre 3.1, so a ray of length 3 misses. From 10.1 the centre is
    // already behind.
    const auto cast = [&](const Vec3L& from) { return RaySphereHit(ball, from, {0, 0, FixedOne}, ToFixed(3)); };
    // The point of entry is relative to the centre of the ball: 0.6 to the side leaves 0.8 in
    // depth on a radius of 1.
    EXPECT_TRUE(IsNear(cast(Place(0.6, 0, 8)).value(), 0.6, 0, -0.8));
    EXPECT_FALSE(cast(Place(1.1, 0, 8)));
    EXPECT_FALSE(cast(Place(0, 0, 6.9)));
    EXPECT_FALSE(cast(Place(0, 0, 10.1)));
}

TEST_F(Collision, ASegmentHitsTheNearestFaceThatItCrossesOrGrazes)
{
    SKObject& block = AddBlock(world, {});
    const auto cast = [&](const Vec3L& from, const Vec3L& to) { return SegmentMeshHit(block, from, to, ToFixed(3)); };
    EXPECT_TRUE(IsNear(cast(Place(1, 0, 3), Place(1, 0, -3)).value(), 1, 0, 2));
    EXPECT_TRUE(IsNear(cast(Place(1, 0, -3), Place(1, 0, 3)).value(), 1, 0, -2));
    // The block ends at 2, so this segment passes 0.2 outside and still counts as a graze, while
    // 0.45 is too far. The last segment stops 0.1 short of the face.
    EXPECT_TRUE(cast(Place(2.2, 0, -3), Place(2.2, 0, -1)));
    EXPECT_FALSE(cast(Place(2.45, 0, -3), Place(2.45, 0, -1)));
    EXPECT_FALSE(cast(Place(0, 0, -4), Place(0, 0, -2.1)));

    // Without a collision model neither the segment nor the sphere finds anything to hit, even at
    // a corner.
    block.CollisionModel = -1;
    EXPECT_FALSE(cast(Place(1, 0, 3), Place(1, 0, -3)));
    EXPECT_FALSE(CollideSphereMesh(block, Place(2, 2, 2), FixedOne));
}

TEST_F(Collision, APairTradesDamageOnce)
{
    SKObject& first = AddBall(world, {}, "Hull = 60");
    SKObject& second = AddBall(world, Place(0.5, 0, 0), "CollisionDamage = 7");
    Pass();
    // An object without a damage of its own deals half its hull, here 60 / 2 = 30. That is worked
    // out from the hull before the blow, since the 53 left after it would give 26.
    EXPECT_EQ(std::tuple(first.Hull, second.Hull), std::tuple(53, 70));
}

TEST_F(Collision, SomePairsPassThroughEachOther)
{
    const std::function<void(SKObject&, SKObject&)> exemptions[] = {
        [](SKObject& a, SKObject& b) { a.IsActive = b.IsActive = false; },
        [](SKObject& a, SKObject&) { a.IsCollide = false; },
        [](SKObject& a, SKObject&) { a.NotCollide = true; },
        [](SKObject& a, SKObject& b) { a.Owner = &b; },
        [](SKObject& a, SKObject& b) { b.Owner = &a; },
        [](SKObject& a, SKObject& b) { a.DrawMode = b.DrawMode = 0; },
    };
    // Both balls lie in the same place, so without an exemption each would lose 50 and the sum
    // would be 100. The index of the failing case is printed.
    for (const auto& exempt : exemptions) {
        world.Restart();
        SKObject& a = AddBall(world, {});
        SKObject& b = AddBall(world, {});
        exempt(a, b);
        Pass();
        EXPECT_EQ(a.Hull + b.Hull, 200) << &exempt - exemptions;
    }
}

TEST_F(Collision, AShipIsPushedAwayFromWhereAnObstacleWillBe)
{
    Witness& ship = AddBall<Witness>(world, {});
    ship.AvoidsCollisions = true;
    SKObject& obstacle = AddBall(world, Place(0, 0, 4));
    Pass();

    // In 15 ticks it will be 1.5 away, which is 0.5 inside the two radii.
    obstacle.Velocity = {ToFixed(0.1), 0, ToFixed(-4.0 / 15)};
    // The push points away from the predicted place at x = 1.5, not from the present one at z = 4.
    // Its length is half of the overlap, hence 0.25.
    Pass();
    obstacle.IsObstacle = false;
    Pass();
    obstacle.Position = {};
    Pass();

    ASSERT_EQ(ship.evasions.size(), 3u);
    EXPECT_EQ(ship.evasions[0], Vec3{});
    EXPECT_TRUE(IsNear(ship.evasions[1], -0.25, 0, 0));
    EXPECT_EQ(ship.evasions[2], Vec3{});
    EXPECT_EQ(ship.touches, 1);
}

TEST_F(Collision, EachPairMeetsOnceWhateverTheCallbacksCreateOrDelete)
{
    SKObject& last = AddBall(world, Place(40, 0, 0));
    AddBall(world, Place(40, 0, 0));
    AddBall(world, Place(20, 0, 0));
    Witness& spawner = AddBall<Witness>(world, Place(20, 0, 0));
    spawner.whenAttacked = [&] { AddBall(world, Place(60, 0, 0)); };
    SKObject& doomed = AddBall(world, {});
    Witness& killer = AddBall<Witness>(world, {});
    killer.whenAttacked = [&] { world.scene->DeleteObject(doomed); };
    Pass();

    EXPECT_EQ(std::tuple(killer.Hull, spawner.Hull, last.Hull), std::tuple(50, 50, 50));
    // Six were placed, one was deleted and one created. A second call of the spawner would make it
    // seven.
    EXPECT_EQ(CountOf(world.scene->Objects), 6);
}

TEST_F(Collision, AnObjectThatACallbackDeletesStillDealsItsDamage)
{
    const struct {
        bool firstDeletes, firstIsDeleted;
    } cases[] = {{true, true}, {true, false}, {false, true}, {false, false}};
    for (const auto& c : cases) {
        world.Restart();
        Witness& first = AddBall<Witness>(world, {}, "CollisionDamage = 7");
        Witness& second = AddBall<Witness>(world, Place(0.5, 0, 0), "CollisionDamage = 9");
        SKObject& deleted = c.firstIsDeleted ? first : second;
        SKObject& survivor = c.firstIsDeleted ? second : first;
        // The survivor loses what the deleted object deals, whichever of the two did the deleting.
        const int32_t damage = c.firstIsDeleted ? 7 : 9;
        (c.firstDeletes ? first : second).whenAttacked = [&] { world.scene->DeleteObject(deleted); };
        Pass();

        EXPECT_EQ(survivor.Hull, 100 - damage) << c.firstDeletes << c.firstIsDeleted;
        // The deleted object is still read here, so the scene must not free it before the pass is
        // over.
        EXPECT_EQ(deleted.Hull, 100);
    }
}

TEST(PlayerCollision, TakesAPickupThatOthersFlyThrough)
{
    TestWorld world;
    SKObject& bystander = AddBall(world, Place(0, 0, 20));
    const ObjectHandle passed = &world.Spawn("Heal", "", 0, 0, 20);
    // Handles are used because the pickup that is taken leaves the scene, after which its handle
    // yields null.
    const ObjectHandle taken = &world.Spawn("Heal");
    world.Player().Shield = 0;
    world.Tick(3);

    EXPECT_FALSE(taken.Get());
    // The shield was emptied so that the gain is visible, and the untouched hull shows that the
    // pickup did not count as a crash.
    EXPECT_EQ(std::tuple(world.Player().Shield, world.Player().Hull), std::tuple(500, 1000));
    EXPECT_EQ(std::tuple(passed.Get()->Hull, bystander.Hull), std::tuple(100, 100));
}

TEST(PlayerCollision, ItsRocketBurstsOnAnAllyWithoutHarmOrOffence)
{
    TestWorld world;
    Witness& ally = AddBall<Witness>(world, Place(0, 0, 20), "PlayerCanShootMe = 0");
    // The ally must not even be told of an attack, so the callback itself fails the test.
    ally.whenAttacked = [] { ADD_FAILURE(); };
    SKObject& rocket = world.Spawn("Rocket", "", 0, 0, 20);
    rocket.Owner = &world.Player();
    ResolveCollisions(*world.scene);
    EXPECT_EQ(std::tuple(ally.Hull, rocket.Hull), std::tuple(100, 0));
}

}  // namespace

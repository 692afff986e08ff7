/*
 * Checks movement, spin, the attached camera and the blink lights of a plain ball, mostly by
 * calling its move methods directly instead of running the world.
 */
#include "render3d/scene/camera.h"
#include "tests/objects/plain_objects.h"

namespace {

TEST(Motion, VelocityLagsBehindTheHeadingButNothingDriftsAtRest)
{
    TestWorld world;
    SKObject& ball = AddBall(world, {}, "Speed = _1.5");
    ball.Move();
    // The first step from rest covers a twelfth of the speed, 1.5 / 12.
    EXPECT_EQ(ball.Position, Place(0, 0, 0.125));

    ball.Speed = 0;
    ball.Move();
    EXPECT_EQ(ball.Position, Place(0, 0, 0.125));

    ball.Speed = FixedOne;
    ball.Pitch(QuarterTurn);
    // This move has no lag: it covers the whole unit along the new heading at once.
    ball.MoveDirect();
    EXPECT_TRUE(IsNear(ball.Position, 0, 1, 0.125));
}

TEST(Motion, SpinsAboutItsOwnAxesAndCarriesTheCamera)
{
    TestWorld world({.hasPlayer = false});
    G3DCamera& camera = *world.scene->GetCamera();
    SKObject& ball = AddBall(world, Place(5, 0, 0), "Rotation = _0, _256.9, _0");
    ball.AttachCamera(&camera);
    // Four ticks of 256 steps make 1024, a quarter turn. The .9 must be dropped, as 1027 steps
    // would miss the tolerance.
    world.Tick(4);

    EXPECT_TRUE(IsNear(ball.Forward(), 1, 0, 0, 0.001));
    EXPECT_TRUE(IsNear(camera.ViewMatrix * ball.Forward(), 0, 0, 1));
    ball.CameraFollowOffset(false, {0, 0, ToFixed(-2)});
    EXPECT_TRUE(IsNear(camera.Position, 3, 0, 0));
}

TEST(Motion, ABlinkLightFadesAndThenPauses)
{
    TestWorld world;
    SKObject& ball = AddBall(world, {}, "BlinkNum = 1\nBlinkDelta = 12\nBlinkPause1 = 2");
    // The timer restarts at 32 plus the pause of 2. Above 32 it falls by 1 a tick, from there by
    // BlinkDelta, and 8 - 12 would pass zero, so it restarts.
    for (const int32_t timer : {33, 32, 20, 8, 34, 33, 32}) {
        ball.Move();
        EXPECT_EQ(ball.BlinkTimer[0], timer);
    }
}

}  // namespace

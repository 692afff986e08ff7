/*
 * Turns and moves an object and lets a camera ride on it. Orientation holds the ship's axes as
 * columns, with z as the heading, and the turns, offsets and camera views work from it. Move eases
 * the velocity towards the heading, whereas MoveDirect sets it outright and ignores Spinning; both
 * advance the blink timers, even at a standstill.
 */
#include "objects/skobject.h"

#include "render3d/scene/camera.h"

namespace {

// Each tick the velocity covers one part in this many of the way to the ship's heading.
constexpr int32_t Inertia = 12;

}  // namespace

Vec3 SKObject::Forward() const
{
    return Orientation.GetColumn(2);
}

Vec3L SKObject::ToWorld(const Vec3& offset) const
{
    return Position + Orientation * offset;
}

void SKObject::Turn(const Mat3& rotation)
{
    // Multiplying on the right turns the ship about its own axes, not those of the world.
    Orientation = Orientation * rotation;
}

void SKObject::Yaw(int32_t angle)
{
    Turn(Mat3::RotationZ(angle));
}

void SKObject::Pitch(int32_t angle)
{
    Turn(Mat3::RotationX(angle));
}

void SKObject::Spin()
{
    Turn(Mat3::RotationX(FixedToInt(Rotation.x)));
    Turn(Mat3::RotationY(FixedToInt(Rotation.y)));
    Turn(Mat3::RotationZ(FixedToInt(Rotation.z)));
}

void SKObject::Move()
{
    if (Spinning)
        Spin();
    if (Speed != 0) {
        const Vec3 heading = Orientation * Vec3{0, 0, Speed};
        // From rest with a Speed of 120 along one axis, the velocity is 10 after one tick and
        // about 19 after the next, (11 * 10 + 120) / 12.
        Velocity = (Velocity.Scaled(ToFixed(Inertia - 1)) + heading).Quotient(ToFixed(Inertia));
        Position += Velocity;
    }
    AdvanceBlinkTimers();
}

void SKObject::MoveDirect()
{
    if (Speed != 0) {
        Velocity = Orientation * Vec3{0, 0, Speed};
        Position += Velocity;
    }
    AdvanceBlinkTimers();
}

void SKObject::AdvanceBlinkTimers()
{
    for (int32_t light = 0; light < BlinkNum; ++light) {
        int32_t& timer = BlinkTimer[light];
        timer -= timer <= FullyLit ? BlinkDelta : 1;
        if (timer < 0)
            timer = BlinkPause[light] + FullyLit;
    }
}

void SKObject::AttachCamera(G3DCamera* camera)
{
    Camera = camera;
    CameraFollow();
}

void SKObject::CameraFollow()
{
    if (!Camera)
        return;
    // The transpose of a rotation is its inverse, which takes world directions into the camera's
    // axes.
    Camera->ViewMatrix = Orientation.Transpose();
    Camera->Position = Position;
}

void SKObject::CameraFollowOffset(bool copyOrientation, const Vec3& offset)
{
    if (!Camera)
        return;
    if (copyOrientation)
        Camera->ViewMatrix = Orientation.Transpose();
    Camera->Position = ToWorld(offset);
}

void SKObject::CameraFollowRolled(Fixed angle)
{
    if (!Camera)
        return;
    Camera->ViewMatrix = (Orientation * Mat3::RotationZ(FixedToInt(angle))).Transpose();
    Camera->Position = Position;
}

/*
 * Flies the player's ship through one tick. Steer eases the speed first, then applies the throttle
 * and the turn, rebuilds the velocity from the new orientation, and last moves the ship and the
 * camera. Pad and keys both write YawRate and PitchRate, which outlive the tick, so a held key
 * takes over from the rate that the pad left. The throttle changes only TargetSpeed, and Speed
 * catches up in later ticks.
 */
#include "objects/player.h"

#include "objects/control_bits.h"
#include "render3d/background/background.h"

#include <algorithm>

namespace {

constexpr uint32_t SteeringKeys = ControlLeft | ControlRight | ControlUp | ControlDown;

// What a held key does to a turn rate in one tick, before the agility multiplies it.
constexpr Fixed KeyPush = 0x7000;
// Drag comes off after the push, in the same tick. At agility 8 a held key adds 0x38000 and loses
// 0x28000, so the yaw gains 0x10000, one whole unit.
constexpr Fixed YawDrag = 0x5000;
constexpr Fixed PitchDrag = 0x5800;
constexpr Fixed KeyRateLimit = ToFixed(8);
constexpr int32_t Agility[] = {8, 6, 7};  // by difficulty

Fixed MovedToward(Fixed value, Fixed goal, Fixed step)
{
    return value < goal ? std::min(value + step, goal) : std::max(value - step, goal);
}

Fixed Limited(Fixed value, Fixed limit)
{
    return std::max(-limit, std::min(value, limit));
}

// A turn gathers pace while its key is held, and stops dead when it is released.
Fixed NextKeyRate(Fixed rate, bool lessHeld, bool moreHeld, int32_t agility, Fixed drag)
{
    if (!lessHeld && !moreHeld)
        return 0;

    if (lessHeld)
        rate = std::max(rate - agility * KeyPush, -agility * KeyRateLimit);
    if (moreHeld)
        rate = std::min(rate + agility * KeyPush, agility * KeyRateLimit);
    // Comes after the cap, so a held key settles below it: at agility 8 the yaw is capped at 64
    // and leaves here as 61.5.
    return MovedToward(rate, 0, agility * drag);
}

// The stylus is so far from the centre of the pad that the turn costs speed.
bool IsHardOver(const StickState& stick)
{
    constexpr int32_t Radius = 80;
    return stick.DX * stick.DX + stick.DY * stick.DY >= Radius * Radius;
}

}  // namespace

void SKPlayer::Steer()
{
    const StickState stick = Scene.GetBattle().GetStick();
    if (!IsHardOver(stick) && !(InputBits & SteeringKeys))
        Speed = MovedToward(Speed, TargetSpeed, Accel);

    // Hyperspace skips the rebuilding of Velocity too, so the ship goes on along its last course.
    if (!InHyperspace) {
        WorkThrottle();
        ApplyTurn(stick.X != 0 || stick.Y != 0 ? PadTurn(stick) : KeyTurn());
        UpdateVelocity();
    }

    if (Speed != 0) {
        Scene.FirePlayerUnHide();
        Position += Velocity;
    }
    CameraFollow();
}

void SKPlayer::WorkThrottle()
{
    if (InputBits & ControlAccelerate)
        TargetSpeed = std::min(TargetSpeed + Accel, MaxSpeed);
    if (InputBits & ControlBrake)
        TargetSpeed = std::max(TargetSpeed - Accel, 0);
}

void SKPlayer::SlowForTurn()
{
    // TargetSpeed is left alone, so Steer restores the speed after the turn. The last step may
    // pass the threshold: with MaxSpeed 500 and Accel 10, 105 drops to 95 and stays there.
    if (Speed > MaxSpeed / 5)
        Speed = std::max(Speed - Accel, 0);
}

SKPlayer::TurnAmount SKPlayer::PadTurn(const StickState& stick)
{
    if (IsHardOver(stick))
        SlowForTurn();

    YawRate = MaxDx * stick.X;
    PitchRate = MaxDz * stick.Y;
    return {YawRate, PitchRate};
}

SKPlayer::TurnAmount SKPlayer::KeyTurn()
{
    if (InputBits & SteeringKeys)
        SlowForTurn();

    const int32_t agility = Agility[DifficultyLevel()];
    YawRate = NextKeyRate(YawRate, InputBits & ControlLeft, InputBits & ControlRight, agility, YawDrag);
    YawRate = std::min(YawRate, agility * KeyRateLimit);  // the pad may have left it higher
    PitchRate = NextKeyRate(PitchRate, InputBits & ControlUp, InputBits & ControlDown, agility, PitchDrag);
    return {Limited(2 * YawRate, ToFixed(MaxDx)), Limited(2 * PitchRate, ToFixed(MaxDz))};
}

void SKPlayer::ApplyTurn(TurnAmount turn)
{
    const int32_t pitchSign = Scene.Settings.ReverseControl ? -1 : 1;
    const int32_t pitchSteps = FixedToInt(turn.Pitch);
    const int32_t yawSteps = FixedToInt(turn.Yaw);

    Pitch(pitchSign * pitchSteps);
    Turn(Mat3::RotationY(yawSteps));
    // The pitch is halved before its sign is applied, because the shift rounds down: -3 gives -2,
    // and reversed controls then scroll by exactly 2.
    if (Scene.Background)
        Scene.Background->ScrollTunnel(yawSteps >> 1, pitchSign * (pitchSteps >> 1));
}

void SKPlayer::UpdateVelocity()
{
    Velocity = Orientation * Vec3{0, 0, Speed};
}

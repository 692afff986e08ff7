#include "objects/player.h"

#include "render3d/background/background.h"

#include <algorithm>

namespace {

constexpr int32_t JumpVolume = 128;

constexpr int32_t WindUpTicks = 40;
constexpr Fixed TunnelEntrySpeed = ToFixed(9.6);

constexpr int32_t TunnelTicks = 80;
constexpr Fixed TunnelSurge = 32;  // gained each tick of the first half, and lost in the second

// From here the ship brakes to rest near (0, 0, 1365), where the script builds the next area.
constexpr Vec3L TunnelExit{0, 0, 45263530};
constexpr Fixed TunnelExitSpeed = ToFixed(16);
constexpr int32_t ExitFlashLevel = 127;

}  // namespace

void SKPlayer::HyperCharge()
{
    if (Hull <= 0 || Exploding)
        return CancelJump();

    if (Scene.Background)
        Scene.Background->TickTunnel();
    JumpFlag = NoJump;

    if (ChargeTicks == 0)
        Scene.PlaySoundAt(this, u"sounds/ingame/hyperchargeup1.wav", JumpVolume);
    if (++ChargeTicks <= WindUpTicks)
        return;

    ForceSpeed(Speed + JumpAcceleration);
    if (Speed > TunnelEntrySpeed) {
        EnterPhase(HyperspacePhase::Tunnel);
        ForceSpeed(0);
        TimerDamage = 0;
    } else {
        UpdateVelocity();
    }
}

// The ship may be revived, and must then neither race away nor find its next jump half charged.
void SKPlayer::CancelJump()
{
    ChargeTicks = 0;
    ForceSpeed(std::min(Speed, MaxSpeed));
    UpdateVelocity();
    EndJump();
}

void SKPlayer::HyperTunnel()
{
    if (StateTicks == 0)
        Scene.PlaySoundAt(this, u"sounds/ingame/hyperenter1.wav", JumpVolume);
    if (Scene.Background)
        Scene.Background->TickTunnel();

    ForceSpeed(Speed + (StateTicks < TunnelTicks / 2 ? TunnelSurge : -TunnelSurge));
    UpdateVelocity();
    if (++StateTicks < TunnelTicks)
        return;

    EnterPhase(HyperspacePhase::Arrival);
    Orientation.SetIdentity();
    Position = TunnelExit;
    ForceSpeed(TunnelExitSpeed);
    BurstRadius *= 3;
}

void SKPlayer::HyperExit()
{
    if (StateTicks == 0) {
        if (Scene.Background) {
            Scene.Background->SetTunnelPhase(TunnelPhase::FromWhite);
            Scene.Background->SetFlashLevel(ExitFlashLevel);
        }
        Scene.PlaySoundAt(this, u"sounds/ingame/hyperchargedown1.wav", JumpVolume);
        Refit();
    }

    ++StateTicks;
    ForceSpeed(Speed - JumpAcceleration);
    if (Speed > 0) {
        MoveDirect();
        CameraFollowRolled(Speed);  // a slight bank that levels out as the ship slows
    } else {
        ForceSpeed(3 * MaxSpeed / 4);
        EndJump();
    }
}

void SKPlayer::EnterPhase(HyperspacePhase phase)
{
    Scene.SetHyperspaceState(phase);
    HyperPhase = phase;
    StateTicks = 0;
    ChargeTicks = 0;
}

void SKPlayer::EndJump()
{
    Scene.SetHyperspaceState(HyperspacePhase::Off);
    if (Scene.Background)
        Scene.Background->StopTunnel();
}

void SKPlayer::Refit()
{
    Repair();
    if (Scene.GetBattle().IsSurvival())
        return;

    for (const std::unique_ptr<WeaponRecord>& weapon : Bays) {
        if (weapon)
            weapon->Ammo = weapon->MaxAmmo;
    }
    WeaponsChanged = true;
}

// The throttle follows, so that it does not pull the speed back.
void SKPlayer::ForceSpeed(Fixed speed)
{
    Speed = speed;
    TargetSpeed = speed;
}

/*
 * Selects the player's weapons and fires them. SelectBay is the common end of each change of
 * weapon: it cancels the lock and copies a laser's values to the ship's guns. WantsToFire and Fire
 * use the selected record without a null test, so IsWeaponAvailable has to hold first. Fire sends
 * a laser to the guns and a missile to FireMissile, then moves on to another bay if the ammunition
 * is gone.
 */
#include "objects/player.h"

#include "objects/control_bits.h"

namespace {

constexpr int32_t HomingReloadTicks = 30;
constexpr int32_t UnguidedReloadTicks = 17;

}  // namespace

WeaponRecord* SKPlayer::GetWeapon(int32_t bay) const
{
    return bay >= 0 && bay < BayCount ? Bays[bay].get() : nullptr;
}

void SKPlayer::NextWeapon()
{
    // The walk ends at the first empty bay as well as after the last one, so a weapon behind a gap
    // is not reached. SelectAfterEmpty looks through all bays and steps over gaps.
    for (int32_t bay = SelectedBay + 1; const WeaponRecord* weapon = GetWeapon(bay); ++bay) {
        if (weapon->Kind == WeaponKind::Laser || weapon->Ammo > 0)
            return SelectBay(bay);
    }
    SelectBay(0);
}

// More of the same missile if there is any, or else the laser.
void SKPlayer::SelectAfterEmpty()
{
    const std::string& spent = GetSelectedWeapon()->Template;
    for (int32_t bay = 0; bay < BayCount; ++bay) {
        if (Bays[bay] && Bays[bay]->Template == spent && Bays[bay]->Ammo > 0)
            return SelectBay(bay);
    }
    SelectBay(0);
}

void SKPlayer::SelectBay(int32_t bay)
{
    SelectedBay = bay;
    WeaponsChanged = true;
    LockState = LockStatus::None;

    const WeaponRecord* weapon = GetSelectedWeapon();
    // A missile leaves the laser values as they were.
    if (weapon && weapon->Kind == WeaponKind::Laser) {
        LaserColor = weapon->Color * LaserColorScale;
        LaserPower = weapon->Power;
        IsLaserHit = weapon->DamageKind == LaserDamage::Hit;
        LTTL = weapon->Lifetime;
    }
}

bool SKPlayer::IsWeaponAvailable() const
{
    const WeaponRecord* weapon = GetSelectedWeapon();
    return CanUseWeapons && weapon && weapon->Available;
}

bool SKPlayer::WantsToFire() const
{
    if ((InputBits & ControlFire) || FireHeld)
        return true;
    if (!AutoFire)
        return false;

    const WeaponRecord& weapon = *GetSelectedWeapon();
    // With automatic targeting switched off, the laser fires without waiting for the crosshair.
    if (weapon.Kind == WeaponKind::Laser)
        return InCrosshair || !Scene.Settings.AutoTarget;

    const SKObject* target = GetTarget();
    // Unguided missiles and smart bombs without homing need the fire button.
    return weapon.Homing && target && target->TargetType == TargetKind::Enemy && LockState == LockStatus::Locked;
}

void SKPlayer::Fire()
{
    WeaponRecord& weapon = *GetSelectedWeapon();
    weapon.Used = 1;
    if (Exploding)
        return;

    if (weapon.Kind == WeaponKind::Laser)
        return Scene.GetBattle().CountLaserShots(FireVolley(weapon.Sound, GetTarget()));

    // MissileTicks starts from 0 at each launch, so a homing missile has to wait 30 ticks and an
    // unguided one 17.
    if (weapon.Ammo > 0 && MissileTicks >= (weapon.Homing ? HomingReloadTicks : UnguidedReloadTicks))
        FireMissile(weapon);

    // A smart bomb's script may have put another record into the bay.
    WeaponRecord& loaded = *GetSelectedWeapon();
    if (loaded.Kind == WeaponKind::Missile && loaded.Ammo <= 0) {
        loaded.Ammo = 0;
        SelectAfterEmpty();
    }
}

void SKPlayer::FireMissile(WeaponRecord& weapon)
{
    // The round is taken before the script runs, because afterwards this record may no longer be
    // the one in the bay.
    --weapon.Ammo;
    AmmoChanged = true;

    if (weapon.Template == SmartBombName) {
        Scene.CallScript("SmartBombActivated");
    } else {
        Scene.GetBattle().CountMissileLaunch();
        LaunchMissile(GetTarget(), weapon.Template, weapon.Homing && LockState == LockStatus::Locked);
    }
    // Cleared only after the launch, which still needs to know whether the lock was complete.
    LockState = LockStatus::None;
    MissileTicks = 0;
}

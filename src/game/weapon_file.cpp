/*
 * Turns keys of a weapon definition file into fresh WeaponRecords that the caller owns. Both
 * readers find the key by name, start from NewWeapon and copy values by position, so the indexes
 * are the file's format. Ammo and MaxAmmo aren't read and stay 0.
 */
#include "game/weapon_file.h"

#include "engine/base/strings.h"
#include "objects/property_values.h"

namespace {

constexpr size_t MaxNameLength = 64;
// Words that the file may use for numbers: HIT reads as 1, which ReadLaser compares with.
constexpr DefConstant Constants[] = {{"HIT", 1}, {"EMP", 2}, {"TRUE", 1}, {"FALSE", 0}};

std::unique_ptr<WeaponRecord> NewWeapon(WeaponKind kind, std::string_view name)
{
    auto weapon = std::make_unique<WeaponRecord>();
    weapon->Kind = kind;
    // Only the stored name is cut to 64 characters; the lookup uses the full one.
    weapon->Name = name.substr(0, MaxNameLength);
    return weapon;
}

}  // namespace

WeaponFile::WeaponFile(std::string_view fileName)
{
    // The table has to be in place before the file is read.
    file.SetConstantTable(Constants);
    file.LoadA(fileName);
}

std::unique_ptr<WeaponRecord> WeaponFile::ReadLaser(std::string_view name) const
{
    const DefKey* key = file.FindKeyIn("lasers", 0, name);
    if (!key)
        return nullptr;

    std::unique_ptr<WeaponRecord> laser = NewWeapon(WeaponKind::Laser, name);
    Store(laser->HudFrame, IntegerOf(*key, 1));
    // Anything but 1 means Emp, even a value that is lacking.
    laser->DamageKind = IntegerOf(*key, 2) == 1 ? LaserDamage::Hit : LaserDamage::Emp;
    Store(laser->Power, IntegerOf(*key, 3));
    Store(laser->Lifetime, IntegerOf(*key, 4));
    Store(laser->Color, IntegerOf(*key, 5));
    Store(laser->HudFrame2, IntegerOf(*key, 7));
    laser->Sound = StrToWStr(TextOf(*key, 8).value_or(""));
    return laser;
}

std::unique_ptr<WeaponRecord> WeaponFile::ReadMissile(std::string_view name) const
{
    const DefKey* key = file.FindKeyIn("missiles", 0, name);
    if (!key)
        return nullptr;

    std::unique_ptr<WeaponRecord> missile = NewWeapon(WeaponKind::Missile, name);
    Store(missile->HudFrame, IntegerOf(*key, 0));
    Store(missile->Load, IntegerOf(*key, 1));
    Store(missile->Template, TextOf(*key, 2));
    Store(missile->HudFrame2, IntegerOf(*key, 3));
    Store(missile->HudFrame3, IntegerOf(*key, 4));
    Store(missile->HudFrame4, IntegerOf(*key, 5));
    // TRUE in the file counts as 1, so it switches homing on.
    missile->Homing = IntegerOf(*key, 6) == 1;
    return missile;
}

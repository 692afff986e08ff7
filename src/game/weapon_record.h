#pragma once

#include "engine/base/memory.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

enum class WeaponKind { Laser = 1, Missile = 2 };

// What a laser's bolts wear down once the shield is gone: the hull, or the systems.
enum class LaserDamage { Hit = 1, Emp = 2 };

// Stands in place of a rocket template: firing it calls the mission script and launches nothing.
inline constexpr std::string_view SmartBombName = "SMARTBOMB";

// A weapon of the mission's weapon list, or the copy of one that fills a bay of the player's ship.
struct WeaponRecord : Pooled {
    std::unique_ptr<WeaponRecord> Clone() const { return std::make_unique<WeaponRecord>(*this); }

    WeaponKind Kind = WeaponKind::Laser;
    std::string Name;
    int32_t HudFrame = 0;   // of the weapon icon
    int32_t HudFrame2 = 0;  // of the crosshair
    bool Available = true;
    int32_t Used = 1;  // set by firing; scripts read and write it

    // Lasers only.
    std::u16string Sound;
    LaserDamage DamageKind = LaserDamage::Hit;
    int32_t Color = 0;
    int32_t Power = 0;
    int32_t Lifetime = 0;  // of a bolt, in ticks

    // Missiles only.
    std::string Template;  // of the rocket
    int32_t Load = 0;      // the ammunition that the hangar gives it
    bool Homing = false;
    int32_t Ammo = 0;
    int32_t MaxAmmo = 0;
    int32_t HudFrame3 = 0;  // of the crosshair while locking
    int32_t HudFrame4 = 0;  // of the crosshair when locked
};

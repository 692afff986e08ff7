#pragma once

#include <cstdint>

// What a key tells the player's ship. The settings file stores these numbers with the key bindings.
enum ControlBit : uint32_t {
    ControlLeft = 0x001,
    ControlRight = 0x002,
    ControlUp = 0x004,
    ControlDown = 0x008,
    ControlNextTarget = 0x040,
    ControlHyperjump = 0x080,
    ControlFire = 0x100,
    ControlNextWeapon = 0x200,
    ControlAccelerate = 0x400,
    ControlBrake = 0x800,
};

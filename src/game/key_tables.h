#pragma once

#include "engine/screens/input.h"
#include "host/message.h"
#include "objects/control_bits.h"

#include <array>
#include <cstddef>
#include <cstdint>

// The actions that can be bound, in the order of the controls page and of the settings file.
struct KeyRow {
    size_t Slot;
    int32_t DefaultVirtualKey;
    GameKey DefaultGameKey;
    ControlBit Action;
};

inline constexpr std::array<KeyRow, 10> KeyRows{{
    {2, KeyUp, GameKey::Up, ControlUp},
    {3, KeyDown, GameKey::Down, ControlDown},
    {0, KeyLeft, GameKey::Left, ControlLeft},
    {1, KeyRight, GameKey::Right, ControlRight},
    {12, '3', GameKey::Button3, ControlAccelerate},
    {14, '4', GameKey::Button4, ControlBrake},
    {6, KeyEnter, GameKey::Enter, ControlNextTarget},
    {8, '1', GameKey::Button1, ControlFire},
    {10, '2', GameKey::Button2, ControlNextWeapon},
    {7, 'R', GameKey::Button5, ControlHyperjump},
}};

// Only the pad and the hardware buttons can fly the ship.
constexpr bool IsBindable(GameKey key)
{
    return (key >= GameKey::Left && key <= GameKey::Down) || (key >= GameKey::Enter && key <= GameKey::Button4);
}

// The player's key bindings, which start as the defaults. The application owns and saves them.
struct KeyTables {
    static constexpr size_t Size = 22;

    constexpr KeyTables()
    {
        for (const KeyRow& row : KeyRows)
            Bind(row, row.DefaultGameKey, row.DefaultVirtualKey);
    }

    // The key must be bindable. The one that had the action before keeps it too.
    constexpr void Bind(const KeyRow& row, GameKey key, int32_t virtualKey)
    {
        KeyBindings[row.Slot] = virtualKey;
        KeyIsNormal[row.Slot] = key;
        BattleKeyTable[static_cast<size_t>(key)] = row.Action;
    }

    std::array<int32_t, Size> KeyBindings{};      // by slot: the virtual key that the controls page shows
    std::array<GameKey, Size> KeyIsNormal{};      // by slot: the game key that it lights up
    std::array<uint32_t, Size> BattleKeyTable{};  // by game key: the control bits that it sets in a mission
};

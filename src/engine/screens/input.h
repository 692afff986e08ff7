#pragma once

#include <cstdint>

enum class KeyEvent : int32_t { Down = 1, Up = 2 };

enum class StylusEvent : int32_t { Move = 3, Down = 4, Up = 5 };

// A key as the screens see it, the same on every device. A key without a name here arrives as its virtual-key code.
enum class GameKey : int32_t {
    Left = 0,
    Right = 1,
    Up = 2,
    Down = 3,
    Space = 4,
    Escape = 5,
    Enter = 6,
    Button5 = 7,
    Button1 = 8,
    Button2 = 9,
    Button3 = 10,
    Button4 = 11,
    Backspace = 15,
};

// The bit of a key in a word of held keys, or 0 for a key that has none.
constexpr uint32_t KeyBit(GameKey key)
{
    const auto index = static_cast<uint32_t>(key);
    if (index <= 19 || index == 21)
        return 1u << index;
    if (index >= 24 && index <= 29)
        return 1u << (index - 2);
    return 0;
}

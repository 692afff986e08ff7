#pragma once

#include <cstdint>

enum class MessageId : uint32_t {
    Create = 0x001,
    Destroy = 0x002,
    FocusGained = 0x007,
    FocusLost = 0x008,
    Paint = 0x00F,
    Close = 0x010,
    Quit = 0x012,
    EraseBackground = 0x014,
    Notify = 0x04E,   // first: the control
    KeyDown = 0x100,  // first: the virtual key; second: the key data
    KeyUp = 0x101,
    Timer = 0x113,       // first: the timer
    StylusMove = 0x200,  // second: the point, packed
    StylusDown = 0x201,
    StylusUp = 0x202,
    InputMethodContext = 0x281,

    // From here on, the messages that other programs send.
    FirstExternal = 0x400,
    BringToFront = 3499,
    PcCommand = 11025,
    ShowWindow = 55556,
};

struct Notification {
    uint32_t code = 0;
    uint32_t senderWindow = 0;
    uint32_t senderId = 0;
};

struct Message {
    MessageId id;
    uint32_t first = 0;
    uint32_t second = 0;
    Notification notification{};  // of a Notify
};

// Set in the key data of a key that was down already.
constexpr uint32_t KeyRepeatBit = 1u << 30;

constexpr uint32_t PackPoint(int32_t x, int32_t y)
{
    return static_cast<uint16_t>(x) | static_cast<uint32_t>(y) << 16;
}

// The codes of the keys that are neither a digit nor a letter; those have their upper-case ASCII codes.
enum VirtualKey : int32_t {
    KeyBackspace = 8,
    KeyEnter = 13,
    KeyEscape = 27,
    KeySpace = 32,
    KeyLeft = 37,
    KeyUp = 38,
    KeyRight = 39,
    KeyDown = 40,
    KeyButton1 = 193,
    KeyButton2 = 194,
    KeyButton3 = 195,
    KeyButton4 = 196,
    KeyButton5 = 197,
};

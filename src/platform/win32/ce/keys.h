#pragma once

#include "engine/screens/input.h"

#include <cstdint>
#include <optional>
#include <string_view>

// The handhelds whose buttons send codes of their own.
enum class DeviceModel : int32_t {
    Unknown,
    Asus,
    AximX5,
    AximX30,
    PocketLoox,
    IpaqRz17,
    IpaqHx2,
    IpaqRx37,
    IpaqHx47,
    IpaqHw65,
    Ph20b,
    Ph10b,
};

DeviceModel DetectDeviceModel(std::u16string_view oemText);

// The virtual key that a device's own code stands for. None for an auto-repeat and for codes that are no real key.
std::optional<int32_t> RemapDeviceKey(DeviceModel model, KeyEvent event, int32_t virtualKey, uint32_t keyData);

GameKey TranslateKey(int32_t virtualKey);

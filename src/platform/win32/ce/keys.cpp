/*
 * Turns the key codes of various handhelds into the game's keys. The device's OEM text selects a
 * model, the model's table replaces or drops its codes, and TranslateKey maps what is left to a
 * GameKey.
 */
#include "platform/win32/ce/keys.h"

#include "engine/base/strings.h"
#include "host/message.h"

#include <algorithm>
#include <span>
#include <string>

namespace {

// Only this many leading characters of the OEM text are searched.
constexpr size_t MaxOemLength = 49;

// The last entry that the OEM text contains, in any case, decides.
constexpr struct {
    std::string_view text;
    DeviceModel model;
} OemNames[] = {
    {"ASUS", DeviceModel::Asus},
    {"DELL AXIM X5", DeviceModel::AximX5},
    {"Dell AXIM X30", DeviceModel::AximX30},
    {"POCKET LOOX", DeviceModel::PocketLoox},
    {"HP IPAQ RZ17", DeviceModel::IpaqRz17},
    {"HP IPAQ HX21", DeviceModel::IpaqHx2},
    {"HP IPAQ HX24", DeviceModel::IpaqHx2},
    {"HP IPAQ HX27", DeviceModel::IpaqHx2},
    {"HP IPAQ RX37", DeviceModel::IpaqRx37},
    {"HP IPAQ HX47", DeviceModel::IpaqHx47},
    {"HP IPAQ HW65", DeviceModel::IpaqHw65},
    {"PH20B", DeviceModel::Ph20b},
    {"PH10B", DeviceModel::Ph10b},
};

struct Remap {
    int32_t from;
    int32_t to;
};

// Unused places are 0, which is no key.
struct DeviceKeys {
    // Both lists are looked up by value, so the order within a row is free as long as no code is
    // remapped twice.
    Remap remapped[7];
    int32_t dropped[12];
};

// In the order of DeviceModel.
constexpr DeviceKeys KeysByModel[] = {
    {{}, {}},
    {{{201, 197}, {203, 197}, {209, 195}, {210, 196}, {212, 194}, {213, 193}}, {198, 199, 200, 211}},
    {{{202, 197}}, {}},
    {{{194, 193}, {195, 194}, {196, 195}, {197, 196}}, {}},
    {{{200, 194}, {202, 196}, {203, 197}}, {}},
    {{{134, 13}, {200, 193}}, {13, 197, 198, 199, 201, 202, 203, 204}},
    {{{203, 193}, {204, 194}, {205, 195}, {206, 196}}, {193, 194, 195, 196, 198, 199, 200, 201}},
    {{{198, 193}, {199, 194}, {200, 195}, {201, 196}, {202, 197}}, {}},
    {{{202, 196}, {203, 193}, {204, 194}, {205, 195}}, {}},
    {{{114, 193}, {115, 196}, {117, 38}, {118, 40}, {202, 194}, {203, 195}},
     {16, 193, 194, 195, 196, 197, 198, 199, 200, 201, 241, 242}},
    {{{117, 38}, {118, 40}, {195, 193}, {196, 194}, {197, 195}, {198, 196}, {200, 197}}, {16}},
    {{{114, 193}, {115, 196}, {117, 38}, {118, 40}, {193, 195}, {196, 197}}, {16}},
};

// Consulted after the model's remaps, so a model can still use one of these: the IpaqRz17 row
// turns 134 into 13.
constexpr int32_t DroppedEverywhere[] = {0, 91, 132, 134, 135};

constexpr struct {
    int32_t virtualKey;
    GameKey gameKey;
} GameKeys[] = {
    {KeyLeft, GameKey::Left},       {KeyRight, GameKey::Right},     {KeyUp, GameKey::Up},
    {KeyDown, GameKey::Down},       {KeySpace, GameKey::Space},     {KeyBackspace, GameKey::Backspace},
    {KeyEscape, GameKey::Escape},   {KeyEnter, GameKey::Enter},     {KeyButton1, GameKey::Button1},
    {KeyButton2, GameKey::Button2}, {KeyButton3, GameKey::Button3}, {KeyButton4, GameKey::Button4},
    {KeyButton5, GameKey::Button5},
};

bool Contains(std::span<const int32_t> keys, int32_t key)
{
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

}  // namespace

DeviceModel DetectDeviceModel(std::u16string_view oemText)
{
    const std::string text = ToUpper(WStrToStr(oemText.substr(0, MaxOemLength)));
    DeviceModel model = DeviceModel::Unknown;
    for (const auto& name : OemNames) {
        // Both sides are put in upper case, since the table itself mixes cases. The loop does not
        // stop at a match, so a later entry overrides an earlier one.
        if (text.find(ToUpper(name.text)) != std::string::npos)
            model = name.model;
    }
    return model;
}

std::optional<int32_t> RemapDeviceKey(DeviceModel model, KeyEvent event, int32_t virtualKey, uint32_t keyData)
{
    // Only repeated presses are dropped here; a release goes on to the tables.
    if (event == KeyEvent::Down && (keyData & KeyRepeatBit))
        return std::nullopt;

    // The model is used as an index, so a new DeviceModel needs its row at the same place in
    // KeysByModel.
    const DeviceKeys& keys = KeysByModel[static_cast<size_t>(model)];
    for (const Remap& remap : keys.remapped) {
        // The first match is final and its result is not looked up again: on AximX30, 195 becomes
        // 194 and not 193. The same goes for the dropped list, so on IpaqRz17 134 gives 13
        // although a plain 13 is dropped. The test of `to` skips unused places, which would
        // otherwise match key 0.
        if (remap.from == virtualKey && remap.to != 0)
            return remap.to;
    }
    if (Contains(keys.dropped, virtualKey) || Contains(DroppedEverywhere, virtualKey))
        return std::nullopt;
    return virtualKey;
}

GameKey TranslateKey(int32_t virtualKey)
{
    for (const auto& entry : GameKeys) {
        if (entry.virtualKey == virtualKey)
            return entry.gameKey;
    }
    // A key outside the table keeps its number as a GameKey, so callers can receive values that
    // have no name in the enumeration.
    return static_cast<GameKey>(virtualKey);
}

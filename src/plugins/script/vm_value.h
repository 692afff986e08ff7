#pragma once

#include "plugins/script/vm_type.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

// What a script holds of a game object. The game chooses the bits; they survive a trip through a `long`.
enum class ResourceHandle : uint32_t { None = 0 };

// The text of every string that was never given one.
inline constexpr std::string_view VMEmptyString{};

// A script's value: a type and its payload. A string owns its text, and a copy of the value copies the text.
class VMValue {
public:
    VMValue() = default;
    // A value of a type whose payload is 32 bits wide; with the default word, the zero of any type.
    explicit VMValue(VMType type, int32_t word = 0) : type(type), word(word) {}

    static VMValue Long(int32_t number) { return VMValue(VMType::Long, number); }
    static VMValue Char(int8_t number) { return VMValue(VMType::Char, number); }
    static VMValue Resource(ResourceHandle handle) { return VMValue(VMType::Resource, static_cast<int32_t>(handle)); }
    static VMValue Float(double number)
    {
        VMValue value(VMType::Float);
        value.real = number;
        return value;
    }
    // The text ends at its first NUL.
    static VMValue String(std::string_view characters)
    {
        VMValue value(VMType::String);
        value.text = std::make_unique<std::string>(characters.substr(0, characters.find('\0')));
        return value;
    }

    VMValue(const VMValue& other) { *this = other; }
    VMValue(VMValue&&) noexcept = default;
    VMValue& operator=(VMValue&&) noexcept = default;
    VMValue& operator=(const VMValue& other)
    {
        type = other.type;
        word = other.word;
        real = other.real;
        if (text || other.text) [[unlikely]]
            CopyText(other);
        return *this;
    }

    VMType Type() const { return type; }

    // These read the payload without converting it: what the type doesn't have reads as zero or empty.
    int32_t Word() const { return word; }
    double Real() const { return real; }
    std::string_view Text() const { return text ? std::string_view(*text) : VMEmptyString; }
    ResourceHandle Handle() const { return static_cast<ResourceHandle>(word); }

    // False for a string that still stands for VMEmptyString.
    bool OwnsText() const { return text != nullptr; }

    // Replaces the payload of a value whose type has a 32-bit one.
    void SetWord(int32_t newWord) { word = newWord; }

private:
    void CopyText(const VMValue& other);

    VMType type = VMType::Long;
    int32_t word = 0;
    double real = 0;
    std::unique_ptr<std::string> text;
};

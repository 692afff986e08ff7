#pragma once

#include <string>
#include <string_view>
#include <vector>

// Keys, class names and script texts are 8-bit. File names and displayed texts are UTF-16.

// Widens every byte as an unsigned value.
std::u16string StrToWStr(std::string_view text);
// Keeps the low 8 bits of every character.
std::string WStrToStr(std::u16string_view text);
// For texts that leave the game: paths, boxes and logs.
std::string ToUtf8(std::u16string_view text);

// Case means the 26 plain letters, whatever the locale.
template <typename Char>
constexpr Char UpperCase(Char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<Char>(c - 'a' + 'A') : c;
}

bool EqualsNoCase(std::string_view a, std::string_view b);
bool EqualsNoCase(std::u16string_view a, std::u16string_view b);
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

// The pieces between the separators, empty ones too: there is always one more piece than separators.
std::vector<std::string_view> SplitAt(std::string_view text, char separator);

constexpr bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

constexpr bool IsLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

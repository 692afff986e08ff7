/*
 * Converts between 8-bit and UTF-16 texts and compares, recases and splits them, one character at
 * a time and without the locale.
 */
#include "engine/base/strings.h"

#include <algorithm>

namespace {

template <typename Char>
bool SameLetters(std::basic_string_view<Char> a, std::basic_string_view<Char> b)
{
    // Passing both ends makes texts of different lengths unequal instead of reading past the
    // shorter one.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](Char x, Char y) { return UpperCase(x) == UpperCase(y); });
}

}  // namespace

std::u16string StrToWStr(std::string_view text)
{
    std::u16string wide(text.size(), u'\0');
    // Without the cast to unsigned, a byte such as 0xE9 would be sign-extended to 0xFFE9 where
    // char is signed.
    std::transform(text.begin(), text.end(), wide.begin(), [](char c) { return static_cast<unsigned char>(c); });
    return wide;
}

std::string WStrToStr(std::u16string_view text)
{
    std::string narrow(text.size(), '\0');
    std::transform(text.begin(), text.end(), narrow.begin(), [](char16_t c) { return static_cast<char>(c); });
    return narrow;
}

std::string ToUtf8(std::u16string_view text)
{
    std::string bytes;
    const auto put = [&](int byte) { bytes += static_cast<char>(byte); };
    for (const char16_t c : text) {
        if (c < 0x80) {
            put(c);
            continue;
        }
        // 0xE9 takes two bytes, 0xC3 0xA9; 0x20AC takes three, 0xE2 0x82 0xAC. Both forms share
        // the last byte, which carries the low 6 bits.
        if (c < 0x800) {
            put(0xC0 | c >> 6);
        } else {
            put(0xE0 | c >> 12);
            put(0x80 | (c >> 6 & 0x3F));
        }
        put(0x80 | (c & 0x3F));
    }
    return bytes;
}

bool EqualsNoCase(std::string_view a, std::string_view b)
{
    return SameLetters(a, b);
}

bool EqualsNoCase(std::u16string_view a, std::u16string_view b)
{
    return SameLetters(a, b);
}

std::string ToUpper(std::string_view text)
{
    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(), UpperCase<char>);
    return upper;
}

std::string ToLower(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower)
        c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    return lower;
}

std::vector<std::string_view> SplitAt(std::string_view text, char separator)
{
    std::vector<std::string_view> pieces;
    // The pieces are views into the caller's text and last only as long as it does. "a,,b" gives
    // "a", "" and "b"; an empty text gives one empty piece.
    for (size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.push_back(text);
    return pieces;
}

#include "tools/makedata/words.h"

#include "tools/makedata/source.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

Words Split(std::string_view text, std::string_view separators)
{
    Words pieces;
    for (size_t start = text.find_first_not_of(separators); start != std::string_view::npos;) {
        const size_t end = text.find_first_of(separators, start);
        pieces.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return pieces;
}

double ParseNumber(std::string_view text)
{
    double number = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(number))
        throw SourceError(fmt::format("'{}' is not a number", text));
    return number;
}

int ParseInteger(std::string_view word, int low, int high)
{
    const std::string_view digits = word.substr(word.starts_with('+') ? 1 : 0);
    int value = 0;
    const auto result = std::from_chars(digits.begin(), digits.end(), value);
    if (result.ec != std::errc() || result.ptr != digits.end() || value < low || value > high)
        throw SourceError(fmt::format("'{}' is not a number from {} to {}", word, low, high));
    return value;
}

std::string FormatNumber(double number)
{
    std::string text = fmt::format("{:.6f}", number);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.')
        text.pop_back();
    return text == "-0" ? "0" : text;
}

#pragma once

#include <algorithm>
#include <optional>
#include <string_view>

// Takes the next line off the front of `text`, along with all the line ends that follow it. A line of more than
// `maxLength` characters is cut there. Yields nothing at the end of the text.
inline std::optional<std::string_view> ReadTextLine(std::string_view& text, size_t maxLength)
{
    constexpr std::string_view LineEnds = "\r\n";
    if (text.empty())
        return std::nullopt;

    const std::string_view line = text.substr(0, text.find_first_of(LineEnds));
    text.remove_prefix(std::min(text.find_first_not_of(LineEnds, line.size()), text.size()));
    return line.substr(0, maxLength);
}

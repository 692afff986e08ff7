/*
 * Converts colours between text and channels from 0 to 1. A parsed colour formats back to the same
 * digits, in lower case.
 */
#include "tools/makedata/color.h"

#include "tools/makedata/source.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

int ChannelToByte(double channel)
{
    return static_cast<int>(std::lround(std::clamp(channel, 0.0, 1.0) * 255));
}

Color ParseColor(std::string_view text)
{
    uint32_t value = 0;
    const char* end = text.data() + text.size();
    // The number must reach the end of the text, so #12345g is refused. The length is tested first
    // because empty text has no text[0].
    if (text.size() != 7 || text[0] != '#' || std::from_chars(text.data() + 1, end, value, 16).ptr != end)
        throw SourceError(fmt::format("'{}' is not a colour", text));
    return {(value >> 16) / 255.0, (value >> 8 & 0xFF) / 255.0, (value & 0xFF) / 255.0};
}

std::string FormatColor(const Color& color)
{
    return fmt::format("#{:02x}{:02x}{:02x}", ChannelToByte(color.red), ChannelToByte(color.green),
                       ChannelToByte(color.blue));
}

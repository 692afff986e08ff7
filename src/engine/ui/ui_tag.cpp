/*
 * Reads a tag by eating its line from the front: the helpers take the view by reference and cut
 * off what they have read, so the next one goes on from there. ParseTagLine takes the name, then
 * has TakeAttribute collect attributes up to a '>' or the end. The results are views, so the text
 * must outlive the tag.
 */
#include "engine/ui/ui_tag.h"

#include "engine/base/strings.h"

#include <algorithm>

namespace {

void SkipBlanks(std::string_view& text)
{
    // For blanks alone the search gives npos, which min cuts to the size.
    text.remove_prefix(std::min(text.find_first_not_of(" \t"), text.size()));
}

bool Take(std::string_view& text, char expected)
{
    if (!text.starts_with(expected))
        return false;

    text.remove_prefix(1);
    return true;
}

std::string_view TakeUntil(std::string_view& text, std::string_view stops)
{
    const std::string_view taken = text.substr(0, text.find_first_of(stops));
    text.remove_prefix(taken.size());
    return taken;
}

UIAttr TakeAttribute(std::string_view& text)
{
    UIAttr attribute;
    attribute.name = TakeUntil(text, " \t=>");
    SkipBlanks(text);
    if (!Take(text, '='))
        return attribute;

    SkipBlanks(text);
    attribute.quoted = Take(text, '"');
    // A quoted value may hold blanks and '>'; an unquoted one stops before either.
    attribute.value = TakeUntil(text, attribute.quoted ? "\"" : " \t>");
    Take(text, '"');
    return attribute;
}

}  // namespace

std::optional<UITag> ParseTagLine(std::string_view line)
{
    SkipBlanks(line);
    if (!Take(line, '<'))
        return std::nullopt;

    UITag tag;
    tag.name = TakeUntil(line, " \t>");
    if (line.empty())
        return std::nullopt;

    // The loop ends because each pass takes at least one character: even a leading '=', which
    // gives an empty name, is consumed.
    for (SkipBlanks(line); !line.empty() && !line.starts_with('>'); SkipBlanks(line))
        tag.attributes.push_back(TakeAttribute(line));
    return tag;
}

int32_t ParseUINumber(std::string_view text)
{
    SkipBlanks(text);
    const bool negative = Take(text, '-');
    if (!negative)
        Take(text, '+');

    int32_t number = 0;
    for (; !text.empty() && IsDigit(text.front()); text.remove_prefix(1))
        number = number * 10 + (text.front() - '0');
    return negative ? -number : number;
}

std::optional<std::string_view> UITag::FindAttr(std::string_view attribute) const
{
    for (const UIAttr& candidate : attributes) {
        if (EqualsNoCase(candidate.name, attribute))
            return candidate.value;
    }
    return std::nullopt;
}

std::u16string UITag::GetAttr(std::string_view attribute, std::u16string_view fallback) const
{
    const auto value = FindAttr(attribute);
    return value ? StrToWStr(*value) : std::u16string(fallback);
}

int32_t UITag::GetAttrInt(std::string_view attribute, int32_t fallback) const
{
    const auto value = FindAttr(attribute);
    // A value without digits, as in PAGE=next, gives 0 and not the fallback.
    return value ? ParseUINumber(*value) : fallback;
}

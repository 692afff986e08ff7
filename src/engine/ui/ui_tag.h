#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct UIAttr {
    std::string_view name;
    std::optional<std::string_view> value;  // none without an equals sign
    bool quoted = false;
};

// One line of a UI file, such as <BUTTON TITLE="Go on" PAGE=next>. It points into the text of the line.
// Attribute names match in any case; an attribute without a value reads as missing.
struct UITag {
    std::optional<std::string_view> FindAttr(std::string_view attribute) const;
    std::u16string GetAttr(std::string_view attribute, std::u16string_view fallback = {}) const;
    int32_t GetAttrInt(std::string_view attribute, int32_t fallback) const;

    std::string_view name;
    std::vector<UIAttr> attributes;
};

// Nothing for a line that is not a tag.
std::optional<UITag> ParseTagLine(std::string_view line);

// Blanks, a sign and digits, up to the first other character; 0 without digits.
int32_t ParseUINumber(std::string_view text);

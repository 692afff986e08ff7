#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

class CFont;

struct TextLine {
    std::u16string_view text;
    int32_t width = 0;
    int32_t spaces = 0;  // that justification may widen: none on the last line of a paragraph
};

// Breaks a text at LF and CR, and wherever a line would reach the wrap width: at its last space, which is dropped, or
// else before the character that does not fit. There is always at least one line.
std::vector<TextLine> BreakIntoLines(std::u16string_view text, const CFont& font, int32_t wrapWidth);

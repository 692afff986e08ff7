/*
 * Splits a text into lines that are views of the caller's characters, which must outlive them. The
 * next character to place is the one at start plus the length of the current line; a break at a
 * space sets that point back, so the characters after the space are measured again.
 */
#include "engine/graphics/text_layout.h"

#include "engine/graphics/font.h"

#include <optional>

std::vector<TextLine> BreakIntoLines(std::u16string_view text, const CFont& font, int32_t wrapWidth)
{
    std::vector<TextLine> lines;
    size_t start = 0;
    TextLine line;
    std::optional<TextLine> upToLastSpace;

    const auto endLine = [&](TextLine finished, size_t skipped) {
        lines.push_back(finished);
        start += finished.text.size() + skipped;
        line = {};
        upToLastSpace.reset();
    };

    while (start + line.text.size() < text.size()) {
        const char16_t character = text[start + line.text.size()];
        if (character == u'\n' || character == u'\r') {
            // LF ends a paragraph, so its line offers no spaces to widen, whereas CR breaks within
            // one. CR followed by LF gives an additional empty line.
            endLine({line.text, line.width, character == u'\r' ? line.spaces : 0}, 1);
            continue;
        }

        if (character == u' ')
            upToLastSpace = line;
        if (line.width + font.GetAdvance(character) >= wrapWidth) {
            // With advances of 10 and a wrap width of 60, the last letter of "ab cde" would bring
            // the width to 60, so "ab" is ended and "cde" starts the next line.
            if (upToLastSpace) {
                endLine(*upToLastSpace, 1);
                continue;
            }
            // A character that is too wide by itself gets a line of its own.
            if (!line.text.empty())
                endLine(line, 0);
        }
        line = {text.substr(start, line.text.size() + 1), line.width + font.GetAdvance(character),
                line.spaces + (character == u' ' ? 1 : 0)};
    }
    lines.push_back({line.text, line.width, 0});
    return lines;
}

/*
 * Writes small pictures, sprites and a font for tests, and reads text back from what was drawn
 * with that font. Each glyph carries its character code as pixels, so ReadText can decode a
 * picture without comparing shapes. Colours pass through ToBmpColor into 24-bit BMP files, and
 * sprites and fonts get description files beside them.
 */
#include "tests/support/picture_files.h"

#include "engine/graphics/sprite.h"
#include "tests/support/temp_folder.h"

#include <fmt/core.h>

#include <vector>

namespace {

void WriteGlyphStrip(const TempFolder& folder, std::string_view name, std::string_view characters)
{
    constexpr int32_t Margin = 2;
    constexpr int32_t Looks = 2;
    const auto width = static_cast<int32_t>(Margin + characters.size() * TestFontAdvance);
    std::vector<Pixel> pixels(width * TestFontHeight * Looks, ColorKey);
    for (int32_t look = 0; look < Looks; ++look) {
        for (size_t i = 0; i < characters.size(); ++i) {
            // A glyph is a solid bar in its first row and the bits of its code in the second,
            // lowest bit left: '!' is 33, so columns 0 and 5 are painted.
            Pixel* bar = &pixels[look * TestFontHeight * width + Margin + i * TestFontAdvance];
            for (int32_t bit = 0; bit < TestGlyphWidth; ++bit) {
                bar[bit] = FrameColor(look);
                if (characters[i] >> bit & 1)
                    bar[width + bit] = FrameColor(look);
            }
        }
    }
    WriteImage(folder, name, width, pixels);
}

std::string ReadLine(const CImage& image, int32_t top)
{
    // Glyphs paint only their first two rows, so the last row of the line shows the background.
    const Pixel background = image.At(0, top + TestFontHeight - 1);
    std::string line;
    int32_t gap = 0;
    for (int32_t x = 0; x + TestGlyphWidth <= image.width; ++x) {
        if (image.At(x, top) == background) {
            ++gap;
            continue;
        }
        char character = 0;
        for (int32_t bit = 0; bit < TestGlyphWidth; ++bit)
            character |= image.At(x + bit, top + 1) != background ? 1 << bit : 0;
        // The gap between neighbours is less than one advance and gives no space; each further
        // advance gives one. What lies before the first character is not counted.
        line.append(line.empty() ? 0 : gap / TestFontAdvance, ' ').push_back(character);
        // With the loop's own step this passes the whole glyph.
        x += TestGlyphWidth - 1;
        gap = 0;
    }
    return line;
}

}  // namespace

BmpColor ToBmpColor(Pixel pixel)
{
    // The shifts leave the low bits 0: a red of 31 becomes 248, not 255.
    return {static_cast<uint8_t>(RedOf(pixel) << 3), static_cast<uint8_t>(GreenOf(pixel) << 2),
            static_cast<uint8_t>(BlueOf(pixel) << 3)};
}

void WriteImage(const TempFolder& folder, std::string_view name, int32_t width, std::span<const Pixel> pixels)
{
    std::vector<BmpColor> colors;
    for (const Pixel pixel : pixels)
        colors.push_back(ToBmpColor(pixel));
    folder.WriteFile(name, WriteBmp24(width, colors));
}

void WriteImage(const TempFolder& folder, std::string_view name, int32_t width, int32_t height, Pixel fill)
{
    WriteImage(folder, name, width, std::vector<Pixel>(width * height, fill));
}

void WriteSprite(const TempFolder& folder, std::string_view name, int32_t width, int32_t height, int32_t frames,
                 std::string_view moreKeys)
{
    std::vector<Pixel> pixels;
    for (int32_t frame = 0; frame < frames; ++frame)
        pixels.insert(pixels.end(), width * height, FrameColor(frame));
    WriteImage(folder, fmt::format("{}.bmp", name), width, pixels);
    folder.WriteFile(name, fmt::format("{}\nbmp = \"{}.bmp\"\nStripes = {}\n", moreKeys, name, height));
}

void WriteFont(const TempFolder& folder, std::string_view name, std::string_view moreKeys)
{
    std::string characters;
    // The space is left out of these 94 characters, so it can show up only as a gap, as ReadLine
    // expects.
    for (char character = '!'; character <= '~'; ++character)
        characters += character;

    const std::string stem = fmt::format("fonts/{}", name);
    WriteGlyphStrip(folder, stem + ".bmp", characters);
    folder.WriteFile(stem + ".txt", characters);
    folder.WriteFile(stem + ".spr",
                     fmt::format("bmp = \"{}.bmp\"\nStripes = {}\nDefFlags = TRANS_COLOR\n", stem, TestFontHeight));
    folder.WriteFile(stem + ".fnt",
                     fmt::format("{1}\nChars = \"{0}.txt\"\nSprite = \"{0}.spr\"\nMode = NORMAL\nCharDist = {2}\n",
                                 stem, moreKeys, TestFontAdvance - TestGlyphWidth));
}

std::string ReadText(const CSprite& sprite)
{
    std::string text;
    // Rows at the bottom that do not fill a line are left out.
    for (int32_t top = 0; top + TestFontHeight <= sprite.GetHeight(); top += TestFontHeight)
        text += (top > 0 ? "\n" : "") + ReadLine(sprite.GetImage(), top);
    return text;
}

#pragma once

#include "engine/graphics/pixel.h"
#include "tools/formats/bmp_writer.h"

#include <span>
#include <string>
#include <string_view>

class CSprite;
class TempFolder;

BmpColor ToBmpColor(Pixel pixel);

// Small images, sprites and fonts, written as loose files. Names use forward slashes.

void WriteImage(const TempFolder& folder, std::string_view name, int32_t width, std::span<const Pixel> pixels);
void WriteImage(const TempFolder& folder, std::string_view name, int32_t width, int32_t height, Pixel fill);

// The colour that fills a frame of a sprite from WriteSprite. It is never black, and differs from frame to frame.
constexpr Pixel FrameColor(int32_t frame)
{
    return static_cast<Pixel>(0x8410 + 2 * frame);
}

// Writes the .spr file `name` and its image. `moreKeys` are further lines of the file.
void WriteSprite(const TempFolder& folder, std::string_view name, int32_t width, int32_t height, int32_t frames = 1,
                 std::string_view moreKeys = {});

// A font of all printable ASCII characters that tests can read back: every glyph is a bar with its code below it.
// It has two looks, inked with FrameColor(0) and FrameColor(1) on the colour key.
constexpr int32_t TestGlyphWidth = 7;
constexpr int32_t TestFontAdvance = 8;
constexpr int32_t TestFontHeight = 8;

// `moreKeys` are lines of the .fnt file that go before its own.
void WriteFont(const TempFolder& folder, std::string_view name, std::string_view moreKeys = {});

// The text of a sprite that such a font rendered. Lines are parted by LF and have no blanks at their ends.
std::string ReadText(const CSprite& sprite);

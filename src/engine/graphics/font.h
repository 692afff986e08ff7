#pragma once

#include "engine/graphics/sprite.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

struct TextLine;

enum class TextAlign { Left, Centered, Justified };

// A bitmap font: a sprite that holds the glyphs side by side, parted by empty columns. Each of its frames is one look
// of the whole set. Text is rendered once, into a sprite of its own that needs the font no longer.
class CFont : public Pooled {
public:
    CFont() = default;
    explicit CFont(std::u16string_view name) { Load(name); }

    // Reads fonts/<name>.fnt; a missing file is fatal. Returns whether every listed character got a glyph.
    bool Load(std::u16string_view name);

    // Chooses the look of the text rendered from now on.
    void SetFrame(int32_t frame) { strip.SetFrame(frame); }

    // Lines end at LF and CR, and before they reach the wrap width. The paint colour is 0xBBGGRR; a font with a
    // colour of its own ignores it. A line spacing of -1 is the same as 0.
    std::unique_ptr<CSprite> RenderText(std::u16string_view text, int32_t wrapWidth, TextAlign align = TextAlign::Left,
                                        std::optional<uint32_t> paintColor = {}, int32_t lineSpacing = 0) const;

    // How far a character moves the pen.
    int32_t GetAdvance(char16_t character) const;

private:
    // What rendered text has between its glyphs. Any other mode of a file counts as the first.
    enum class Background { KeyColor = 1, Black, Magenta, Transparent };

    // A range of the strip's columns; empty for a character without a glyph.
    struct Glyph {
        int32_t first = 0;
        int32_t end = 0;
    };

    bool BuildGlyphs(std::u16string_view sprName, std::string_view characters);
    bool IsColumnEmpty(int32_t column) const;
    const Glyph& GlyphOf(char16_t character) const { return glyphs[character & 0xFF]; }
    void DrawLine(CImage& image, const TextLine& line, Point pen, int32_t slack, std::optional<Pixel> paint) const;
    std::unique_ptr<CImage> MakeBackground(int32_t width, int32_t height) const;
    void DrawGlyph(CImage& image, const Glyph& glyph, Point pen, std::optional<Pixel> paint) const;

    std::array<Glyph, 256> glyphs{};
    Pixel keyColor = 0;  // of the strip's top-left pixel
    Background Mode = Background::KeyColor;
    std::optional<Pixel> Color;
    CSprite strip;
    int32_t CharDist = 0;  // extra pixels after each character; may be negative
};

/*
 * Loads a strip of glyphs and draws text from it into new sprites. Load reads the .fnt file and
 * has BuildGlyphs match the strip's columns with the listed characters. It has to run before
 * RenderText, which breaks the text into lines, sizes an image for them and copies the glyphs line
 * by line. The layout is handed the font itself, and DrawLine moves the pen by GetAdvance.
 */
#include "engine/graphics/font.h"

#include "engine/base/fatal.h"
#include "engine/files/def_file.h"
#include "engine/files/file_system.h"
#include "engine/graphics/text_layout.h"

#include <algorithm>

namespace {

// The numbers must stay those of CFont::Background, because Load casts the value straight to it.
constexpr DefConstant ModeNames[] = {{"NORMAL", 1}, {"LIGHTS", 2}, {"MAGENTA", 3}, {"ALPHA", 4}};

constexpr int32_t RightPadding = 2;

int32_t LimitToImage(int64_t length)
{
    return static_cast<int32_t>(std::clamp<int64_t>(length, 0, CImage::MaxSide));
}

Pixel BgrToPixel(uint32_t color)
{
    // Red is in the lowest byte: 0x0000FF is pure red.
    const auto channel = [color](int32_t shift) { return static_cast<uint8_t>(color >> shift); };
    return RgbToPixel(channel(0), channel(8), channel(16));
}

int32_t ContentWidth(const std::vector<TextLine>& lines, TextAlign align, int32_t wrapWidth)
{
    int32_t widest = 0;
    for (const TextLine& line : lines)
        widest = std::max(widest, line.width);
    // Justified lines are stretched to the wrap width, so the image has to be at least that wide
    // even for short text.
    return align == TextAlign::Justified ? std::max(widest, wrapWidth) + 1 : widest;
}

}  // namespace

bool CFont::Load(std::u16string_view name)
{
    constexpr std::string_view Section = CDefFile::Unnamed;
    const std::u16string path = u"fonts/" + std::u16string(name) + u".fnt";
    CDefFile file;
    file.SetConstantTable(ModeNames);
    if (!file.Load(path))
        FatalFileError(path);

    const std::u16string charactersName = file.GetStringW(u"", "Chars", Section);
    const std::u16string stripName = file.GetStringW(u"", "Sprite", Section);
    if (charactersName.empty() || stripName.empty())
        FatalFileError(path);
    const auto characters = g_FileSystem->LoadFile(charactersName);
    if (!characters)
        FatalFileError(charactersName);

    Mode = static_cast<Background>(file.GetInt(0, "Mode", Section));
    Color.reset();
    if (file.GetInt(0, "DoColor", Section) != 0)
        Color = static_cast<Pixel>(file.GetInt(0, "Color", Section));
    // The limits keep the sums in GetAdvance far from overflowing.
    CharDist = std::clamp(file.GetInt(0, "CharDist", Section), -CImage::MaxSide, CImage::MaxSide);
    return BuildGlyphs(stripName, characters->Text());
}

bool CFont::BuildGlyphs(std::u16string_view sprName, std::string_view characters)
{
    strip.Load(sprName);
    // Columns are measured in the top rows of the image, and DrawGlyph applies them to whichever
    // frame is set.
    keyColor = strip.GetImage().At(0, 0);
    glyphs = {};

    int32_t first = 0;
    bool withinGlyph = false;
    // A glyph is stored when the empty column after it is reached: with columns 2 to 4 inked and 5
    // empty it becomes {2, 5}. The last glyph therefore needs an empty column to its right, or its
    // character stays in the list and Load returns false.
    for (int32_t column = 1; column < strip.GetWidth() && !characters.empty(); ++column) {
        const bool empty = IsColumnEmpty(column);
        if (empty && withinGlyph) {
            // Unsigned, since a plain char above 127 may be negative and would index outside the
            // table.
            const auto character = static_cast<uint8_t>(characters.front());
            characters.remove_prefix(1);
            glyphs[character] = {first, column};

            // A space cannot stand in the strip, so it borrows the width of an average character.
            if (character == 'e' || character == '1')
                glyphs[' '] = glyphs[character];
        }
        if (empty)
            first = column + 1;
        withinGlyph = !empty;
    }
    return characters.empty();
}

bool CFont::IsColumnEmpty(int32_t column) const
{
    for (int32_t row = 0; row < strip.GetHeight(); ++row) {
        if (strip.GetImage().At(column, row) != keyColor)
            return false;
    }
    return true;
}

int32_t CFont::GetAdvance(char16_t character) const
{
    const Glyph& glyph = GlyphOf(character);
    // A negative CharDist can bring the advance down to 0 but cannot move the pen back.
    return std::max(glyph.end - glyph.first + CharDist, 0);
}

std::unique_ptr<CSprite> CFont::RenderText(std::u16string_view text, int32_t wrapWidth, TextAlign align,
                                           std::optional<uint32_t> paintColor, int32_t lineSpacing) const
{
    std::optional<Pixel> paint = Color;
    if (!paint && paintColor)
        paint = BgrToPixel(*paintColor);

    wrapWidth = LimitToImage(wrapWidth);
    const std::vector<TextLine> lines = BreakIntoLines(text, *this, wrapWidth);
    const int32_t contentWidth = ContentWidth(lines, align, wrapWidth);
    const int32_t lineAdvance = LimitToImage(int64_t{strip.GetHeight()} + (lineSpacing == -1 ? 0 : lineSpacing));
    // The height is worked out in 64 bits and then limited, so a very long text loses its last
    // lines; the loop below stops at the image's edge.
    auto image = MakeBackground(LimitToImage(contentWidth + RightPadding),
                                LimitToImage(int64_t{lineAdvance} * std::ssize(lines)));

    int32_t top = 0;
    for (auto line = lines.begin(); line != lines.end() && top < image->height; ++line, top += lineAdvance) {
        // In a content width of 100, a centred line of 60 starts at 20.
        const int32_t left = align == TextAlign::Centered ? (contentWidth - line->width) / 2 : 0;
        DrawLine(*image, *line, {left, top}, align == TextAlign::Justified ? wrapWidth - line->width : 0, paint);
    }

    auto sprite = std::make_unique<CSprite>();
    sprite->SetImage(std::move(image));
    // The text is blended the way the strip itself would be.
    sprite->SetFlags(strip.GetFlags());
    return sprite;
}

std::unique_ptr<CImage> CFont::MakeBackground(int32_t width, int32_t height) const
{
    const Pixel fill = Mode == Background::Black ? 0 : Mode == Background::Magenta ? ColorKey : keyColor;
    auto image = std::make_unique<CImage>(width, height, fill);
    if (Mode == Background::Transparent)
        image->AddAlphaPlane();
    return image;
}

// `slack` is the number of pixels to share out among the line's spaces.
void CFont::DrawLine(CImage& image, const TextLine& line, Point pen, int32_t slack, std::optional<Pixel> paint) const
{
    // Hundredths carry the remainder from space to space: 5 pixels over 2 spaces are 250 each, so
    // the first adds 2 and keeps 50, and the second adds 3.
    const int32_t hundredthsPerSpace = line.spaces > 0 ? std::max(slack, 0) * 100 / line.spaces : 0;
    int32_t hundredths = 0;
    for (const char16_t character : line.text) {
        if (character == u' ') {
            hundredths += hundredthsPerSpace;
            pen.x += hundredths / 100;
            hundredths %= 100;
        } else {
            DrawGlyph(image, GlyphOf(character), pen, paint);
        }
        // A space moves the pen by its own width on top of its share of the slack.
        pen.x += GetAdvance(character);
    }
}

void CFont::DrawGlyph(CImage& image, const Glyph& glyph, Point pen, std::optional<Pixel> paint) const
{
    const Rect box = Intersect(Rect::FromSize(pen.x, pen.y, glyph.end - glyph.first, strip.GetHeight()),
                               {0, 0, image.width, image.height});
    for (int32_t y = box.top; y < box.bottom; ++y) {
        const CImage& source = strip.GetImage();
        // Adding box.left - pen.x skips the glyph columns that were clipped off on the left.
        size_t from = strip.GetFrameOffset() + source.IndexOf(glyph.first + box.left - pen.x, y - pen.y);
        for (int32_t x = box.left; x < box.right; ++x, ++from) {
            const bool inked = source.pixels[from] != keyColor;
            // Key-coloured pixels are not copied, so the background shows between the strokes.
            // Without a paint colour the ink keeps its own.
            if (inked)
                image.At(x, y) = paint.value_or(source.pixels[from]);
            // The strip's own weights win; without them ink is opaque and the rest has weight 0.
            if (image.HasAlpha())
                image.alpha[image.IndexOf(x, y)] = source.HasAlpha() ? source.alpha[from] : inked ? OpaqueWeight : 0;
        }
    }
}

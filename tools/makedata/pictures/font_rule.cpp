#include "tools/makedata/pictures/font_rule.h"

#include "tools/makedata/markup/markup.h"
#include "tools/makedata/pictures/canvas.h"
#include "tools/makedata/words.h"

#include <cairo-ft.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr char Family[] = "Play";
constexpr Color GapColor{1, 0, 1};
// The game takes its gap colour from the first column and starts looking for glyphs at the second.
constexpr int LeadingGap = 2;
constexpr int MaxHeight = 256;

constexpr struct {
    std::string_view name;
    int weight;
} Weights[] = {{"regular", FC_WEIGHT_REGULAR}, {"bold", FC_WEIGHT_BOLD}};

using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
using FontFace = std::unique_ptr<cairo_font_face_t, decltype(&cairo_font_face_destroy)>;

// A face named by its file alone, so that the desktop's font settings have no say in how it is drawn.
FontFace OpenFace(const Element& font)
{
    const Pattern wanted(FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, Family, FC_WEIGHT, FcTypeInteger,
                                        font.Choose("weight", Weights).weight, FC_FONTFORMAT, FcTypeString, "TrueType",
                                        nullptr),
                         FcPatternDestroy);
    const std::unique_ptr<FcObjectSet, decltype(&FcObjectSetDestroy)> fields(FcObjectSetBuild(FC_FILE, nullptr),
                                                                             FcObjectSetDestroy);
    const std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> found(FcFontList(nullptr, wanted.get(), fields.get()),
                                                                        FcFontSetDestroy);
    if (!found || found->nfont == 0)
        font.Fail(fmt::format("the font {} is not installed", Family));
    return {cairo_ft_font_face_create_for_pattern(found->fonts[0]), cairo_font_face_destroy};
}

// The blank comes last, since the game gives it the width of an "e" or "1" that follows it.
std::string CharactersOf(const Element& font)
{
    const std::string omitted = font.Get("omit", "");
    std::string characters;
    for (char c = '!'; c <= '~'; ++c) {
        if (omitted.find(c) == std::string::npos)
            characters += c;
    }
    return characters + ' ';
}

// Draws the glyphs of one font, each in white into a cell as wide as it advances the pen.
class GlyphCutter {
public:
    explicit GlyphCutter(const Element& font)
        : face(OpenFace(font)), size(font.Number("size")), height(font.Integer("height", 1, MaxHeight)),
          baseline(font.Number("baseline", std::round(height / 2.0 + size * 0.3))), spacing(font.Number("spacing", 0))
    {}

    Picture Cut(char character) const
    {
        const char text[] = {character, 0};
        cairo_text_extents_t extents;
        cairo_text_extents(Prepare(Canvas(1, 1)).Context(), text, &extents);
        const double left = std::min(extents.x_bearing, 0.0);
        const double right = std::max(extents.x_advance + spacing, extents.x_bearing + extents.width);

        Picture cell(std::max(1, static_cast<int>(std::lround(right - left))), height);
        const Canvas canvas = Prepare(Canvas(cell.width, height));
        cairo_move_to(canvas.Context(), -left, baseline);
        cairo_show_text(canvas.Context(), text);
        canvas.CopyTo(cell, 0);
        return cell;
    }

private:
    Canvas Prepare(Canvas canvas) const
    {
        const std::unique_ptr<cairo_font_options_t, decltype(&cairo_font_options_destroy)> options(
            cairo_font_options_create(), cairo_font_options_destroy);
        cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_SLIGHT);
        cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_ON);
        cairo_set_font_options(canvas.Context(), options.get());
        cairo_set_font_face(canvas.Context(), face.get());
        cairo_set_font_size(canvas.Context(), size);
        cairo_set_source_rgb(canvas.Context(), 1, 1, 1);
        return canvas;
    }

    FontFace face;
    double size;
    int height;
    double baseline;
    double spacing;
};

// A cell has the ink's colour even where it is transparent, so the game sees no gap inside a glyph.
void Stamp(const Picture& cell, const Color& ink, Picture& strip, int left, int top)
{
    // Thin strokes, blended without regard to the display's gamma, would look too faint on a dark ground.
    constexpr double Gamma = 0.8;
    for (int y = 0; y < cell.height; ++y) {
        for (int x = 0; x < cell.width; ++x)
            strip.At(left + x, top + y) = {ink, std::pow(cell.At(x, y).opacity, Gamma)};
    }
}

Picture DrawStrip(const Element& font, std::string_view characters)
{
    const GlyphCutter cutter(font);
    std::vector<Picture> cells;
    int width = LeadingGap;
    for (const char character : characters)
        width += cells.emplace_back(cutter.Cut(character)).width + 1;

    const std::vector<std::string> inks = Split(font.Get("colours"));
    if (inks.empty())
        font.Fail("a font needs a colour");
    Picture strip(width, cells.front().height * static_cast<int>(inks.size()));
    std::ranges::fill(strip.dots, Picture::Dot{GapColor, 0});
    int top = 0;
    for (const std::string& ink : inks) {
        int left = LeadingGap;
        for (const Picture& cell : cells) {
            Stamp(cell, ParseColor(ink), strip, left, top);
            left += cell.width + 1;
        }
        top += cells.front().height;
    }
    return strip;
}

}  // namespace

DataFiles MakeFonts(const Source& source)
{
    DataFiles files;
    for (const Element& font : LoadMarkup(source, "font").items) {
        const std::string name = source.Beside(font.Get("file", source.Stem()));
        const std::string characters = CharactersOf(font);
        files.push_back({name + ".bmp", EncodePicture(DrawStrip(font, characters), PixelKind::Alpha, Dither::Off)});
        files.push_back(TextFile(name + ".txt", characters));
        files.push_back(TextFile(name + ".spr", fmt::format("bmp = \"{}.bmp\"\nDefFlags = ALPHA_PIXEL\nStripes = {}\n",
                                                            name, font.Get("height"))));
        files.push_back(
            TextFile(name + ".fnt", fmt::format("Chars = \"{0}.txt\"\nSprite = \"{0}.spr\"\nMode = ALPHA\n", name)));
    }
    return files;
}

/*
 * Renders SVG elements through librsvg and stacks their frames into bitmaps. MakePictures splits
 * an svg element into frames, has DrawStrip draw them into one Picture and hands that to
 * EncodePicture. The sprite elements directly in the first frame become text definitions that name
 * the bitmap. The `pixels` choice drives both the encoding and the blit flag in the definition, so
 * the two agree.
 */
#include "tools/makedata/pictures/svg_rule.h"

#include "tools/makedata/markup/markup.h"
#include "tools/makedata/pictures/canvas.h"
#include "tools/makedata/words.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <algorithm>

namespace {

constexpr int MaxSide = 4096;

struct PixelChoice {
    std::string_view name;
    PixelKind kind;
    std::string_view blitFlag;
};

constexpr PixelChoice PixelChoices[] = {
    {"solid", PixelKind::Solid, "BLT_NORMAL"},     {"glow", PixelKind::Glow, "BLT_LIGHTEN"},
    {"key", PixelKind::Key, "TRANS_COLOR"},        {"alpha", PixelKind::Alpha, "ALPHA_PIXEL"},
    {"palette", PixelKind::Palette, "BLT_NORMAL"},
};

constexpr struct {
    std::string_view name;
    Dither dither;
} DitherChoices[] = {{"yes", Dither::On}, {"no", Dither::Off}};

bool IsSprite(const Element& element)
{
    return element.tag == "sprite";
}

// Without `frames` the svg element itself is the one frame. With it, all the children are frames,
// so anything placed beside them would be drawn as a frame too.
std::vector<Element> FramesOf(const Element& svg)
{
    return svg.Find("frames") ? svg.children : std::vector{svg};
}

// One frame as a document that any SVG reader understands.
std::string FrameDocument(const Element& svg, const Element& frame, const std::vector<Element>& theme)
{
    Element document{svg.tag, "", svg.attributes, theme, svg.place};
    document.attributes.emplace_back("xmlns", "http://www.w3.org/2000/svg");
    document.attributes.emplace_back("xmlns:xlink", "http://www.w3.org/1999/xlink");
    // The theme's elements come first, then the frame's children. The frame's own tag and
    // attributes are dropped, and sprite elements directly in it are kept from the renderer.
    std::remove_copy_if(frame.children.begin(), frame.children.end(), std::back_inserter(document.children), IsSprite);
    return ToXml(document);
}

void Render(const Element& svg, const std::string& document, const Canvas& canvas)
{
    g_autoptr(GError) error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error),
        g_object_unref);
    const RsvgRectangle viewport{0, 0, svg.Number("width"), svg.Number("height")};
    // A handle that failed to load must not be rendered, so it is tested first. Either failure
    // leaves its reason in `error`.
    if (!handle || !rsvg_handle_render_document(handle.get(), canvas.Context(), &viewport, &error))
        svg.Fail(error->message);
}

Picture DrawStrip(const Element& svg, const std::vector<Element>& frames, const std::vector<Element>& theme)
{
    const int width = svg.Integer("width", 1, MaxSide);
    const int height = svg.Integer("height", 1, MaxSide);
    // MaxSide bounds a single frame, not the strip: three frames of height 32 give a strip of 96,
    // filled from rows 0, 32 and 64.
    Picture strip(width, height * static_cast<int>(frames.size()));
    int top = 0;
    for (const Element& frame : frames) {
        const Canvas canvas(width, height);
        Render(svg, FrameDocument(svg, frame, theme), canvas);
        canvas.CopyTo(strip, top);
        top += height;
    }
    return strip;
}

std::string SpriteDefinition(const Element& sprite, const Element& svg, std::string_view bitmap)
{
    std::string text = fmt::format("bmp = \"{}\"\nDefFlags = {}", bitmap, svg.Choose("pixels", PixelChoices).blitFlag);
    for (const std::string& flag : Split(sprite.Get("flags", ""), " |"))
        text += " | " + flag;
    text += "\n";
    // Stripes gets the height of one frame, not the number of frames.
    if (svg.Find("frames"))
        text += fmt::format("Stripes = {}\n", svg.Get("height"));
    // A key counts only from the first column.
    for (const std::string& line : Split(sprite.Content(), "\n")) {
        if (const size_t start = line.find_first_not_of(" \t"); start != std::string::npos)
            text += line.substr(start) + "\n";
    }
    return text;
}

}  // namespace

DataFiles MakePictures(const Source& source)
{
    const Markup markup = LoadMarkup(source, "svg");
    DataFiles files;
    for (const Element& svg : markup.items) {
        // Two svg elements without `file` in one source get the same bitmap name, which
        // BuildSources rejects as a clash.
        const std::string name = svg.Get("file", source.Stem());
        const std::string bitmap = source.Beside(name + ".bmp");
        const std::vector<Element> frames = FramesOf(svg);
        files.push_back(
            {bitmap, EncodePicture(DrawStrip(svg, frames, markup.theme), svg.Choose("pixels", PixelChoices).kind,
                                   svg.Choose("dither", DitherChoices).dither)});

        // A sprite element in a later frame yields no definition.
        for (const Element& child : frames.front().children) {
            if (IsSprite(child)) {
                files.push_back(
                    TextFile(source.Beside(child.Get("file", name) + ".spr"), SpriteDefinition(child, svg, bitmap)));
            }
        }
    }
    return files;
}

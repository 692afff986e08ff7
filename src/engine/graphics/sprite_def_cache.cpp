/*
 * Turns the text of a .spr file into a sprite definition that sprites share. Get hands the shared
 * cache a loader, which parses the text, fetches the strip through g_ImageCache and then copies
 * the starting state and the animations into a new CSpriteDef. g_ImageCache must therefore exist
 * before a definition is loaded. A frame height or an alpha flag that does not suit the image is
 * replaced here, before any sprite sees it.
 */
#include "engine/graphics/sprite_def_cache.h"

#include "engine/base/fatal.h"
#include "engine/files/def_file.h"
#include "engine/graphics/image_cache.h"

std::unique_ptr<CSpriteDefCache> g_SpriteDefCache;

namespace {

// The names that a .spr file may use for DefFlags and, in the last four rows, for bmpflags.
constexpr DefConstant FlagNames[] = {
    {"ALPHA_NONE", 0},
    {"ALPHA_LAYER", ALPHA_LAYER},
    {"ALPHA_PIXEL", ALPHA_PIXEL},
    {"ALPHA_SEMI", ALPHA_SEMI},
    {"ALPHA_AUTO", ALPHA_AUTO},
    {"TRANS_NONE", 0},
    {"TRANS_COLOR", TRANS_COLOR},
    {"RZ_NONE", 0},
    {"RZ_ZOOMED", RZ_ZOOMED},
    {"RZ_ROTOZOOMED", RZ_ROTOZOOMED},
    {"RZ_HQZOOMED", RZ_HQZOOMED},
    {"BLT_NORMAL", 0},
    {"BLT_LIGHTEN", BLT_LIGHTEN},
    {"BLT_DYNAMIC", BLT_DYNAMIC},
    {"BLT_DARKEN", BLT_DARKEN},
    {"FLIP_NONE", 0},
    {"FLIP_HORIZONTAL", FLIP_HORIZONTAL},
    {"FLIP_VERTICAL", FLIP_VERTICAL},
    {"FLIP_BOTH", FLIP_HORIZONTAL | FLIP_VERTICAL},
    {"ROTATE_NONE", 0},
    {"ROTATE_90", ROTATE_90},
    {"ROTATE_180", ROTATE_180},
    {"ROTATE_270", ROTATE_270},
    {"GRAB_TOP", 0},
    {"GRAB_LEFT", 0},
    {"GRAB_BOTTOM", GRAB_BOTTOM},
    {"GRAB_RIGHT", GRAB_RIGHT},
    {"GRAB_HCENTER", GRAB_HCENTER},
    {"GRAB_VCENTER", GRAB_VCENTER},
    {"GRAB_TOPLEFT", 0},
    {"GRAB_CENTER", GRAB_CENTER},
    {"INVISIBLE", static_cast<int32_t>(INVISIBLE)},
    {"COLORCORRECT", COLORCORRECT},
    {"GRAYSCALE", GRAYSCALE},
    {"FLIPHORZ", FLIPHORZ},
    {"FLIPVERT", FLIPVERT},
};

constexpr std::string_view Section = CDefFile::Unnamed;

// Null when the file names no image, or one that cannot be decoded.
ImageRef LoadStrip(const CDefFile& file, BlitFlags blitFlags)
{
    const std::u16string name = file.GetStringW(u"", "bmp", Section);
    if (name.empty())
        return nullptr;

    // Correcting a picture that is added or subtracted would make its black show.
    const ImageFlags correction = blitFlags & (BLT_LIGHTEN | BLT_DARKEN) ? 0 : COLORCORRECT;
    // The file's own bmpflags are only added to, so a file that names COLORCORRECT there gets it
    // even with BLT_LIGHTEN or BLT_DARKEN.
    return g_ImageCache->Get(name, static_cast<ImageFlags>(file.GetInt(0, "bmpflags", Section)) | correction);
}

std::vector<SpriteAnim> ReadAnimations(const CDefFile& file)
{
    constexpr std::string_view Key = "Animation";
    std::vector<SpriteAnim> animations;
    // Each value of the key is one animation with the fields name, delay, intro, loop and outro.
    // Reading stops at the first index without a value, so animations after a gap are not read.
    for (int32_t i = 0; file.HasValue(Key, Section, i); ++i) {
        const auto text = [&](int32_t index) { return std::string(file.GetString("", Key, Section, i, index)); };
        animations.push_back({text(0), file.GetInt(1, Key, Section, i, 1), text(2), text(3), text(4)});
    }
    return animations;
}

std::unique_ptr<CSpriteDef> LoadSpriteDef(std::u16string_view name, std::string_view text)
{
    CDefFile file;
    file.SetConstantTable(FlagNames);
    file.Parse(text);

    // Read before the image, because LoadStrip chooses the colour correction by these flags.
    const auto flags = static_cast<BlitFlags>(file.GetInt(0, "DefFlags", Section));
    const ImageRef image = LoadStrip(file, flags);
    // This call must not return, as the null image would be dereferenced below.
    if (!image)
        FatalFileError(name);

    auto definition = std::make_unique<CSpriteDef>(image);
    const int32_t stripes = file.GetInt(0, "Stripes", Section);
    // A height within the image gives at least one frame: 32 in an image 96 high gives 3. A
    // negative height, or 100 in that image, becomes 0, which makes the whole image the only
    // frame.
    definition->Stripes = stripes > 0 && stripes <= image->height ? stripes : 0;
    // Without an alpha plane there is nothing for ALPHA_PIXEL to blend by.
    definition->DefFlags = image->HasAlpha() ? flags : flags & ~ALPHA_PIXEL;
    definition->DefAlpha = static_cast<uint8_t>(file.GetInt(OpaqueWeight, "DefAlpha", Section));
    definition->DefRotate = file.GetInt(0, "DefRotate", Section);
    definition->DefZoom = file.GetInt(NormalZoom, "DefZoom", Section);
    definition->DefPhase = file.GetInt(0, "DefPhase", Section);
    definition->animations = ReadAnimations(file);
    return definition;
}

}  // namespace

SpriteDefRef CSpriteDefCache::Get(std::u16string_view name, IfMissing ifMissing)
{
    // The loader captures a view of the name, not a copy, so it must not be kept beyond this call.
    return Share(name, 0, ifMissing, [name](const FileData& file) { return LoadSpriteDef(name, file.Text()); });
}

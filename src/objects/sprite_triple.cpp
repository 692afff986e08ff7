/*
 * Loads sprites by the file names that a property holds, and picks from a triple the picture
 * nearest above the wanted size.
 */
#include "objects/sprite_triple.h"

#include "engine/base/strings.h"
#include "objects/property_values.h"

std::unique_ptr<SpriteTriple> SpriteTriple::Load(const DefKey& key)
{
    const auto fullName = TextOf(key, 0);
    const auto halfName = TextOf(key, 1);
    const auto quarterName = TextOf(key, 2);
    if (!fullName || !halfName || !quarterName)
        return nullptr;

    auto triple = std::make_unique<SpriteTriple>();
    triple->full.LoadA(*fullName);
    triple->half.LoadA(*halfName);
    triple->quarter.LoadA(*quarterName);
    return triple;
}

CSprite& SpriteTriple::Select(int32_t zoom)
{
    // The reduction is multiplied back into the zoom: at NormalZoom / 4 the quarter picture is
    // shown at NormalZoom, and at NormalZoom * 3 / 8 the half one at three quarters of it.
    const int32_t reduction = zoom <= NormalZoom / 4 ? 4 : zoom <= NormalZoom / 2 ? 2 : 1;
    CSprite& sprite = reduction == 4 ? quarter : reduction == 2 ? half : full;
    sprite.SetZoom(zoom * reduction);
    return sprite;
}

std::unique_ptr<CSprite> LoadSprite(const DefKey& key)
{
    const std::optional<std::string_view> name = TextOf(key);
    return name ? std::make_unique<CSprite>(StrToWStr(*name)) : nullptr;
}

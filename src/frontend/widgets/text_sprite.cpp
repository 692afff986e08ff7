/*
 * Puts texts and pictures on a sprite layer; a TextSprite keeps one sprite at most and replaces it
 * at each Show.
 */
#include "frontend/widgets/text_sprite.h"

#include "engine/graphics/font.h"
#include "engine/graphics/sprite_layer.h"

CSprite* AddText(CSpriteLayer& layer, const CFont& font, std::u16string_view text, Point position, int32_t z)
{
    return layer.AddSprite(font.RenderText(text, NoWrap), position.x, position.y, z);
}

CSprite* AddPicture(CSpriteLayer& layer, std::u16string_view sprName, Point position, int32_t z)
{
    return layer.CreateSprite(sprName, position.x, position.y, z);
}

CSprite& TextSprite::Show(const CFont& font, std::u16string_view text, Point position, int32_t z, int32_t wrapWidth)
{
    // The old sprite goes first, so a reference returned by an earlier Show must no longer be
    // used.
    Hide();
    sprite = layer.AddSprite(font.RenderText(text, wrapWidth), position.x, position.y, z);
    return *sprite;
}

void TextSprite::Hide()
{
    layer.DeleteSprite(std::exchange(sprite, nullptr));
}

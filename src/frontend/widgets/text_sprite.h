#pragma once

#include "engine/base/rect.h"

#include <cstdint>
#include <string_view>

class CFont;
class CSprite;
class CSpriteLayer;

// A wrap width that no line of the menus reaches.
constexpr int32_t NoWrap = 1000;

// Adds a text that never changes. The sprite is the layer's.
CSprite* AddText(CSpriteLayer& layer, const CFont& font, std::u16string_view text, Point position, int32_t z);

// Likewise, a sprite of a definition file.
CSprite* AddPicture(CSpriteLayer& layer, std::u16string_view sprName, Point position, int32_t z);

// A place in a layer for a text that changes: each new one replaces the last. The text goes with this object, which
// must therefore be hidden or destroyed before its layer is cleared or destroyed.
class TextSprite {
public:
    explicit TextSprite(CSpriteLayer& layer) : layer(layer) {}
    TextSprite(const TextSprite&) = delete;
    TextSprite& operator=(const TextSprite&) = delete;
    ~TextSprite() { Hide(); }

    CSprite& Show(const CFont& font, std::u16string_view text, Point position, int32_t z, int32_t wrapWidth = NoWrap);
    void Hide();

    CSprite* GetSprite() const { return sprite; }  // null while hidden

private:
    CSpriteLayer& layer;
    CSprite* sprite = nullptr;
};

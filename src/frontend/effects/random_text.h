#pragma once

#include "engine/graphics/sprite_layer.h"
#include "frontend/widgets/text_sprite.h"

#include <string>

// A stream of meaningless letters and digits, like a terminal's, that some pages show in a small window.
class RandomText {
public:
    explicit RandomText(const CFont& font) : font(font) {}

    // Starts empty.
    void Show(CLayerGroup& group, const Rect& area, int32_t z);
    void Hide();

    // Types one more character, if the text is shown.
    void Step();

private:
    const CFont& font;
    CSpriteLayer textLayer;
    TextSprite textSprite{textLayer};
    std::u16string text;
};

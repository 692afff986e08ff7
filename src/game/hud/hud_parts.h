#pragma once

#include "engine/base/rect.h"
#include "engine/graphics/blit_flags.h"

#include <cstdint>
#include <string>
#include <string_view>

class CFont;
class CSprite;
class CSpriteLayer;

// What the instruments of the HUD have in common.

// The z of their sprites. Within one level, what is added later lies on top.
enum HudLevel : int32_t {
    PanelLevel = 2,
    DialLevel = 3,
    SignalLevel = 4,
    CaptionLevel = 5,
    WarningLevel = 10,
    ButtonLevel = 2004,
};

// `value` out of `maximum`, counted in `steps`. It is never negative, and 0 without a maximum.
int32_t ShareOf(int64_t value, int32_t maximum, int32_t steps);

// A place in the HUD for a text, which is rendered again only when it changes. The layer and the font are borrowed,
// and the sprite belongs to the layer.
class HudText {
public:
    static constexpr int32_t NoWrap = 1000;

    struct Style {
        Point position;
        int32_t z = CaptionLevel;
        BlitFlags flags = 0;
        int32_t wrapWidth = NoWrap;
    };

    HudText(CSpriteLayer& layer, const CFont& font, const Style& style) : layer(layer), font(font), style(style) {}

    // True if that text was not showing yet.
    bool Show(std::string_view newText);
    void Clear();

    Point GetHome() const { return style.position; }
    // Null while no text shows.
    CSprite* GetSprite() const { return sprite; }

private:
    CSpriteLayer& layer;
    const CFont& font;
    Style style;
    std::string text;
    CSprite* sprite = nullptr;
};

#pragma once

#include "engine/graphics/sprite_layer.h"
#include "frontend/pages/email.h"

class CFont;
class LayoutSection;

// The headquarters' text area: one e-mail with its sender's portrait. It unrolls from the top whenever it gets a new
// one, and is dim until it is opened.
class MailView {
public:
    enum class Direction { Up = -1, None, Down };

    MailView(const LayoutSection& layout, const CFont& font);

    CSpriteLayer& GetLayer() { return HQMailLayer; }
    const Rect& GetArea() const { return Area; }

    void Show(const Email& email);
    void Clear() { HQMailLayer.DeleteAllSprites(); }
    // Either way the text stands still.
    void SetOpen(bool open);

    // The text moves on until it is told otherwise, or ends.
    void SetScrolling(Direction direction) { HQScrollVelocity = static_cast<int32_t>(direction) * HQScrollStep; }
    // In which half of the area a row of the display lies, if in any.
    Direction FindHalf(int32_t y) const;

    void Unroll();
    void ScrollTick();

    bool HasMoreAbove() const { return HQScroll > 0; }
    bool HasMoreBelow() const { return HQScroll < ScrollLimit - LineHeight; }

private:
    CSprite& Add(std::unique_ptr<CSprite> sprite, int32_t line);
    void AddEmailHeaderLine(int32_t row, std::u16string_view label, std::u16string_view text);

    const CFont& Font;
    Rect Area;
    int32_t LineHeight;
    int32_t FirstBodyLine;
    CSpriteLayer HQMailLayer;

    // In pixels, and pixels per tick.
    int32_t HQScrollStep;
    int32_t HQScroll = 0;
    int32_t HQScrollVelocity = 0;
    int32_t ScrollLimit = 0;
    int32_t HQMailHeight = 0;
};

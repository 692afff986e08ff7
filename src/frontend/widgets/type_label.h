#pragma once

#include "engine/base/memory.h"
#include "engine/base/ptr_array.h"
#include "frontend/widgets/text_sprite.h"

#include <optional>
#include <string>

// The start value, for each row above, with which the rows of a list type one after the other.
constexpr int32_t RowStagger = -5;

// A text that types itself, one more character each tick. A new label shows its whole text until its first tick. Like
// a TextSprite, it must go before its layer is cleared or destroyed.
class SKTypeLabel : public Pooled {
public:
    // A negative start value delays the first character by that many ticks.
    SKTypeLabel(CSpriteLayer& layer, const CFont& font, std::u16string_view text, Point position, int32_t z,
                int32_t startValue = 0, int32_t width = NoWrap);

    void Tick();
    void Reset();  // blank, and types again

    void SetText(std::u16string_view newText);  // counts as typed
    void SetFont(const CFont& newFont);         // shows the whole text at once

    Point GetPosition() const { return position; }
    CSprite& GetSprite() const { return *shown.GetSprite(); }  // another one with each character

private:
    void Show(std::u16string_view part);

    TextSprite shown;
    const CFont* font;
    std::u16string text;
    Point position;
    int32_t z;
    int32_t width;
    int32_t startValue;
    int32_t counter;  // of characters shown
};

// The labels of a page, or of one list on it.
class LabelList {
public:
    SKTypeLabel& Add(CSpriteLayer& layer, const CFont& font, std::u16string_view text, Point position, int32_t z,
                     int32_t startValue = 0, int32_t width = NoWrap);
    void Clear() { labels.DeleteAll(); }

    void Tick();
    void Reset();

    int32_t Count() const { return labels.Count(); }
    SKTypeLabel& operator[](int32_t index) const { return labels.At(index); }

    // The first label whose row holds y.
    std::optional<int32_t> FindRow(int32_t y) const;

private:
    PtrArray<SKTypeLabel> labels;
};

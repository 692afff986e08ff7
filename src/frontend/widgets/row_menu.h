#pragma once

#include "frontend/widgets/layout_section.h"
#include "frontend/widgets/selection_bar.h"
#include "frontend/widgets/type_label.h"

#include <optional>
#include <string>

// A column of typed labels, one of them highlighted by a selection bar with its arrow.
class RowMenu {
public:
    // Reads <prefix>_butt_x, _butt_y, _butt_dy, _sel_dy and _arrow_x.
    RowMenu(CSpriteLayer& layer, const LayoutSection& layout, const std::string& prefix);

    void AddRow(const CFont& font, std::u16string_view text, int32_t startValue);

    void Reset() { labels.Reset(); }
    void Tick();

    // By one row down or up. The bar glides, except around the ends.
    void Move(int32_t step);
    void JumpTo(int32_t row);

    int32_t GetItem() const { return item; }
    std::optional<int32_t> FindRow(int32_t y) const { return labels.FindRow(y); }

private:
    int32_t HighlightY() const { return rows.At(item).y - BarRise; }

    CSpriteLayer& layer;
    RowLayout rows;
    LabelList labels;
    SelectionBar selection;
    int32_t item = 0;
};

// The text of a section of MenuText.ini.
std::u16string ReadMenuText(std::string_view section);

// Where a text stands that is centred on the display's width and on the line y.
Point CenterText(const CSprite& text, int32_t y);

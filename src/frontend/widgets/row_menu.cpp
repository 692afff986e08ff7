/*
 * Keeps a column of labels, the chosen row and the selection bar in step: a change of row sets
 * `item` first, and the bar's height is then worked out from it.
 */
#include "frontend/widgets/row_menu.h"

#include "engine/base/strings.h"
#include "engine/graphics/sprite.h"

namespace {

constexpr int32_t RowZ = 20;

}  // namespace

RowMenu::RowMenu(CSpriteLayer& layer, const LayoutSection& layout, const std::string& prefix)
    : layer(layer), rows(layout.GetRows(prefix + "_butt")),
      selection(layer, rows.first.y - BarRise, layout.GetInt(prefix + "_sel_dy"))
{
    selection.AddArrow(layout.GetInt(prefix + "_arrow_x"));
}

void RowMenu::AddRow(const CFont& font, std::u16string_view text, int32_t startValue)
{
    // The count before the label is added is the new row's index.
    labels.Add(layer, font, text, rows.At(labels.Count()), RowZ, startValue);
}

void RowMenu::Tick()
{
    labels.Tick();
    selection.Tick();
}

void RowMenu::Move(int32_t step)
{
    // Needs at least one row, as StepRow divides by the count. Down from the last of five rows
    // gives row 0, and the bar jumps.
    const bool wrapped = StepRow(item, step, labels.Count());
    selection.HeadFor(HighlightY(), wrapped);
}

void RowMenu::JumpTo(int32_t row)
{
    item = row;
    selection.JumpTo(HighlightY());
}

std::u16string ReadMenuText(std::string_view section)
{
    CIniReader texts;
    texts.Open("MenuText.ini");
    texts.SelectSection(section);
    return StrToWStr(texts.GetString(0, "Text"));
}

Point CenterText(const CSprite& text, int32_t y)
{
    return {ScreenWidth / 2 - text.GetWidth() / 2, y - text.GetHeight() / 2};
}

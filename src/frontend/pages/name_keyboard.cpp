/*
 * Draws a staggered on-screen keyboard and maps taps and arrow keys to characters. The marked key
 * is held as a row and a column into KeyRows, and the methods that change them end by moving the
 * marker sprite to match. Hit testing and marker placement share the same start, step and indent,
 * so the two agree on where a key lies.
 */
#include "frontend/pages/name_keyboard.h"

#include "engine/graphics/sprite_layer.h"
#include "frontend/widgets/layout_section.h"
#include "frontend/widgets/selection_bar.h"
#include "frontend/widgets/text_sprite.h"

#include <algorithm>

namespace {

// The rows hold 10, 9 and 8 keys, and the last ends in DeleteKey. No character occurs twice, so
// Select finds one place at most.
constexpr std::string_view KeyRows[] = {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM<"};
constexpr auto RowCount = static_cast<int32_t>(std::size(KeyRows));
constexpr int32_t MarkerZ = 10;

int32_t KeysInRow(int32_t row)
{
    return static_cast<int32_t>(KeyRows[row].size());
}

char KeyOf(int32_t row, int32_t column)
{
    return KeyRows[row][static_cast<size_t>(column)];
}

}  // namespace

// The steps are raised to at least 1 because FindKeyAt divides by the horizontal one. The marker
// starts at firstKey, which matches row 0 and column 0.
NameKeyboard::NameKeyboard(CSpriteLayer& layer, const LayoutSection& layout)
    : layer(layer), firstKey(layout.GetPoint("pilot_key")), keyStep{std::max(layout.GetInt("pilot_key_dx"), 1),
                                                                    std::max(layout.GetInt("pilot_key_dy"), 1)},
      rowIndent(layout.GetInt("pilot_keyrow_dx")),
      picture(AddPicture(layer, u"ui\\keyboard.spr", layout.GetPoint("pilot_levelback"), 0)),
      marker(AddPicture(layer, u"ui\\keyselect.spr", firstKey, MarkerZ))
{}

NameKeyboard::~NameKeyboard()
{
    layer.DeleteSprite(picture);
    layer.DeleteSprite(marker);
}

char NameKeyboard::GetSelectedKey() const
{
    return KeyOf(row, column);
}

std::optional<char> NameKeyboard::FindKeyAt(Point point) const
{
    for (int32_t keyRow = 0; keyRow < RowCount; ++keyRow) {
        const Rect keys = Rect::FromSize(firstKey.x + keyRow * rowIndent, firstKey.y + keyRow * keyStep.y,
                                         KeysInRow(keyRow) * keyStep.x, keyStep.y);
        if (keys.Contains(point.x, point.y))
            return KeyOf(keyRow, (point.x - keys.left) / keyStep.x);
    }
    return std::nullopt;
}

void NameKeyboard::Select(char key)
{
    for (int32_t keyRow = 0; keyRow < RowCount; ++keyRow) {
        // A character that is on no row leaves the selection where it was.
        if (const size_t place = KeyRows[keyRow].find(key); place != std::string_view::npos) {
            row = keyRow;
            column = static_cast<int32_t>(place);
        }
    }
    MoveKeySelect();
}

void NameKeyboard::MoveSelection(GameKey key)
{
    if (key == GameKey::Left || key == GameKey::Right) {
        StepRow(column, key == GameKey::Left ? -1 : 1, KeysInRow(row));
    } else {
        StepRow(row, RowStepOf(key), RowCount);
        // Rows differ in length: going down from P, column 9, the next row ends at column 8, so
        // the marker lands on L.
        column = std::min(column, KeysInRow(row) - 1);
    }
    MoveKeySelect();
}

void NameKeyboard::MoveKeySelect()
{
    marker->SetPosition(firstKey.x + row * rowIndent + column * keyStep.x, firstKey.y + row * keyStep.y);
}

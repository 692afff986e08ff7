/*
 * Types a text out by showing a prefix of it that is one character longer at each tick, and drives
 * whole lists of such labels. The counter decides what a tick shows and when typing ends: it
 * climbs from the start value to the text's length, and after that ticks change nothing.
 */
#include "frontend/widgets/type_label.h"

#include "frontend/widgets/hit_test.h"

namespace {

constexpr size_t MaxLength = 511;

}  // namespace

SKTypeLabel::SKTypeLabel(CSpriteLayer& layer, const CFont& font, std::u16string_view text, Point position, int32_t z,
                         int32_t startValue, int32_t width)
    : shown(layer), font(&font), text(text.substr(0, MaxLength)), position(position), z(z), width(width),
      startValue(startValue), counter(startValue)
{
    Show(this->text);
}

void SKTypeLabel::Tick()
{
    if (counter >= std::ssize(text))
        return;

    // With a start value of -5, the first five ticks show the blank and the sixth shows one
    // character.
    ++counter;
    Show(counter > 0 ? std::u16string_view(text).substr(0, static_cast<size_t>(counter)) : u" ");
}

void SKTypeLabel::Reset()
{
    Show(u" ");
    counter = startValue;
}

void SKTypeLabel::SetText(std::u16string_view newText)
{
    text = newText.substr(0, MaxLength);
    // A full counter keeps Tick from typing the new text.
    counter = static_cast<int32_t>(text.size());
    Show(text);
}

void SKTypeLabel::SetFont(const CFont& newFont)
{
    // The counter stays as it is, so a label still typing goes back to its growing prefix at the
    // next tick.
    font = &newFont;
    Show(text);
}

void SKTypeLabel::Show(std::u16string_view part)
{
    shown.Show(*font, part, position, z, width);
}

SKTypeLabel& LabelList::Add(CSpriteLayer& layer, const CFont& font, std::u16string_view text, Point position, int32_t z,
                            int32_t startValue, int32_t width)
{
    return labels.Append(std::make_unique<SKTypeLabel>(layer, font, text, position, z, startValue, width));
}

void LabelList::Tick()
{
    for (SKTypeLabel& label : labels)
        label.Tick();
}

void LabelList::Reset()
{
    for (SKTypeLabel& label : labels)
        label.Reset();
}

std::optional<int32_t> LabelList::FindRow(int32_t y) const
{
    for (int32_t row = 0; row < Count(); ++row) {
        if (HitTestRow(labels.At(row).GetSprite(), y))
            return row;
    }
    return std::nullopt;
}

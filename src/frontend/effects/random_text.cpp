/*
 * Grows a string by one random character a step and starts afresh when it is full. Membership of a
 * group serves as the on and off switch, so Step does nothing before Show or after Hide.
 */
#include "frontend/effects/random_text.h"

#include "engine/base/random.h"
#include "engine/graphics/layer_group.h"

namespace {

constexpr size_t FullLength = 150;

char16_t RandomCharacter()
{
    const int32_t kind = Rand() % 10;
    if (kind == 0)
        return u'\n';
    if (kind == 1)
        return u' ';
    // Kinds 2 to 5 give letters and 6 to 9 digits.
    return static_cast<char16_t>(kind <= 5 ? u'A' + Rand() % 26 : u'0' + Rand() % 10);
}

}  // namespace

void RandomText::Show(CLayerGroup& group, const Rect& area, int32_t z)
{
    text.clear();
    textSprite.Hide();
    group.AddLayer(textLayer, area.left, area.top, area.Width(), area.Height(), z);
}

void RandomText::Hide()
{
    if (CLayerGroup* group = textLayer.GetGroup())
        group->RemoveLayer(textLayer);
}

void RandomText::Step()
{
    if (!textLayer.GetGroup())
        return;

    // Tested before the append, so the text reaches 151 characters.
    if (text.size() > FullLength)
        text.clear();
    text += RandomCharacter();
    textSprite.Show(font, text, {}, 0, textLayer.GetWidth());
}

/*
 * Scales a reading to the steps of a gauge, and keeps one text sprite in step with its string by
 * replacing it.
 */
#include "game/hud/hud_parts.h"

#include "engine/base/strings.h"
#include "engine/graphics/font.h"
#include "engine/graphics/sprite_layer.h"

#include <algorithm>

int32_t ShareOf(int64_t value, int32_t maximum, int32_t steps)
{
    if (maximum == 0)
        return 0;
    // Rounds down: 50 out of 200 in 19 steps is 950 / 200 = 4.
    return static_cast<int32_t>(std::clamp<int64_t>(value * steps / maximum, 0, INT32_MAX));
}

bool HudText::Show(std::string_view newText)
{
    // Clear leaves the old string in place, so the sprite is tested too; otherwise the same text
    // could not return.
    if (sprite && text == newText)
        return false;

    Clear();
    text = newText;
    sprite = layer.AddSprite(font.RenderText(StrToWStr(text), style.wrapWidth), style.position.x, style.position.y,
                             style.z, 0, style.flags);
    return true;
}

void HudText::Clear()
{
    layer.DeleteSprite(sprite);
    sprite = nullptr;
}

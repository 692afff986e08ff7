/*
 * Tints the battle through one fade layer: Flash sets its level, and repeated FadeStep calls wear
 * it down to 0.
 */
#include "game/battle/fade_overlay.h"

#include "engine/graphics/layer_group.h"
#include "game/battle/layer_order.h"

FadeOverlay::FadeOverlay(CLayerGroup& group)
{
    group.AddLayerFull(Fade, FadeZ);
}

void FadeOverlay::Flash(Pixel color, int32_t level, int32_t ticksPerLevel)
{
    Fade.SetColor(color);
    Fade.SetLevel(level);
    FadeTicksPerLevel = ticksPerLevel;
}

void FadeOverlay::FadeStep()
{
    // At 3 ticks per level, every third call lowers the level by one; at level 0 the counter
    // stands still.
    if (Fade.GetLevel() > 0 && ++FadeCounter >= FadeTicksPerLevel) {
        Fade.SetLevel(Fade.GetLevel() - 1);
        FadeCounter = 0;
    }
}

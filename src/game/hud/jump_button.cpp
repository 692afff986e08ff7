/*
 * Counts updates to blink a button whose frame is the player's jump flag.
 */
#include "game/hud/jump_button.h"

#include "engine/graphics/sprite.h"
#include "game/hud/cockpit_file.h"
#include "game/hud/hud_parts.h"
#include "objects/player.h"

namespace {

constexpr int32_t BlinkPeriod = 20;  // in updates; the second half is lit

}  // namespace

JumpButton::JumpButton(CSpriteLayer& layer, const CockpitFile& cockpit)
    : button(cockpit.AddSprite(layer, "jumpbutton", SignalLevel, INVISIBLE))
{}

void JumpButton::Update(const SKPlayer& player)
{
    // The count pauses in hyperspace but runs on without a jump flag, so the button may first
    // appear at any point of the blink.
    if (!player.InHyperspace)
        blinkCounter = (blinkCounter + 1) % BlinkPeriod;

    // Counts 0 to 9 are dark, 10 to 19 lit.
    const bool lit = !player.InHyperspace && player.JumpFlag != SKPlayer::NoJump && blinkCounter >= BlinkPeriod / 2;
    if (lit)
        button.SetFrame(player.JumpFlag);
    button.SetVisible(lit);
}

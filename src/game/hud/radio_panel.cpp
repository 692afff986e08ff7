/*
 * Shows a portrait, its frame and a text while the scene's radio timer runs, and hides all three
 * once it is zero.
 */
#include "game/hud/radio_panel.h"

#include "engine/graphics/sprite_layer.h"
#include "game/hud/cockpit_file.h"
#include "game/scene.h"

namespace {

constexpr int32_t RightMargin = 470;

HudText::Style MessageStyle(const CockpitFile& cockpit)
{
    const Point position = cockpit.ReadOptionalPoint("TopMsgPos");
    // A text that starts at x = 70 wraps after 400 pixels, so its right edge stays at 470.
    return {.position = position, .wrapWidth = RightMargin - position.x};
}

}  // namespace

// Members are initialised in the order of their declaration: faceFrame takes its place from face,
// and text borrows font.
RadioPanel::RadioPanel(CSpriteLayer& layer, const CockpitFile& cockpit)
    : face(cockpit.AddSprite(layer, "TopMsgFace", SignalLevel, INVISIBLE)),
      faceFrame(*layer.CreateSprite(u"gfx\\pilotfaceframe.spr", face.GetX(), face.GetY(), CaptionLevel, 0, INVISIBLE)),
      font(cockpit.ReadName("TopMsgFont")), text(layer, font, MessageStyle(cockpit))
{
    faceFrame.SetFrame(cockpit.ReadOptionalInt("TopMsgFrame"));
}

void RadioPanel::ShowFaceMessage(SKScene& scene)
{
    if (scene.RadioTimer == 0) {
        SetFaceVisible(false);
        text.Clear();
        return;
    }

    // The portrait is read only when the text changes or returns after a pause.
    if (text.Show(scene.RadioText)) {
        face.SetFrame(scene.RadioPortrait);
        SetFaceVisible(true);
    }
    --scene.RadioTimer;
}

void RadioPanel::SetFaceVisible(bool visible)
{
    face.SetVisible(visible);
    faceFrame.SetVisible(visible);
}

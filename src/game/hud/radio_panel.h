#pragma once

#include "engine/graphics/font.h"
#include "game/hud/hud_parts.h"

class CockpitFile;
class SKScene;

// The scene's radio message beside the portrait of whoever speaks.
class RadioPanel {
public:
    RadioPanel(CSpriteLayer& layer, const CockpitFile& cockpit);

    // Counts the scene's radio timer down.
    void ShowFaceMessage(SKScene& scene);

private:
    void SetFaceVisible(bool visible);

    CSprite& face;
    CSprite& faceFrame;
    CFont font;
    HudText text;
};

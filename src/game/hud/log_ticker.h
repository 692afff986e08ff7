#pragma once

#include "game/hud/hud_parts.h"

class CockpitFile;
class SKScene;

// The scene's log line. It stands still while its timer runs, and then slides off to the left.
class LogTicker {
public:
    LogTicker(CSpriteLayer& layer, const CockpitFile& cockpit, const CFont& font);

    // Counts the scene's log timer down.
    void Update(SKScene& scene);

private:
    // True when the line has reached that x.
    bool SlideTo(int32_t x);

    HudText line;
};

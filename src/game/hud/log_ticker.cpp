/*
 * Holds the scene's log line at its home while the scene's timer runs, then moves it left step by
 * step and deletes its sprite once it is a full line width away.
 */
#include "game/hud/log_ticker.h"

#include "engine/base/strings.h"
#include "engine/graphics/sprite.h"
#include "game/hud/cockpit_file.h"
#include "game/scene.h"

#include <algorithm>

namespace {

constexpr int32_t LineWidth = 480;
constexpr int32_t SlideStep = 8;  // pixels an update

}  // namespace

LogTicker::LogTicker(CSpriteLayer& layer, const CockpitFile& cockpit, const CFont& font)
    : line(layer, font,
           {.position = cockpit.ReadOptionalPoint("MsgPos"),
            .z = SignalLevel,
            .flags = BLT_LIGHTEN,
            .wrapWidth = LineWidth})
{}

void LogTicker::Update(SKScene& scene)
{
    const int32_t home = line.GetHome().x;
    if (scene.LogTimer != 0) {
        // A line that is repeated while it slides away returns.
        line.Show(ToUpper(scene.LogLine));
        // Brings a line that is partly gone back in one go, since SlideTo never leaves a sprite
        // left of its goal.
        SlideTo(home);
        --scene.LogTimer;
    } else if (line.GetSprite() && SlideTo(home - LineWidth)) {
        // Reached after 480 / 8 = 60 updates.
        line.Clear();
    }
}

bool LogTicker::SlideTo(int32_t x)
{
    // Needs a sprite, which Update ensures through Show or its own test.
    CSprite& sprite = *line.GetSprite();
    sprite.SetPosition(std::max(sprite.GetX() - SlideStep, x), SPRITE_POS_KEEP);
    return sprite.GetX() == x;
}

/*
 * Mirrors the player's target in gauges, an icon and two lines of text. Each update either fills
 * them all through Show or blanks them through Clear, so a change of target needs no special step.
 * The text lines are rendered again only when their strings differ.
 */
#include "game/hud/target_panel.h"

#include "engine/graphics/sprite.h"
#include "game/hud/cockpit_file.h"
#include "objects/player.h"

#include <fmt/format.h>

namespace {

constexpr int32_t FullGaugeFrame = 19;
constexpr int32_t NoTargetIcon = 0;
constexpr int32_t MetreShift = 10;  // a world unit is 64 metres
constexpr int64_t MetresPerKilometre = 1000;

HudText::Style LineStyle(const CockpitFile& cockpit, int32_t line, BlitFlags alignment)
{
    return {.position = cockpit.ReadPoint("TextPos", 2 * line), .flags = ALPHA_LAYER | BLT_LIGHTEN | alignment};
}

std::string DistanceText(int64_t metres)
{
    // 1000 still reads "1000 m", while 1500 reads "1.50 km".
    if (metres <= MetresPerKilometre)
        return fmt::format("{} m", metres);
    return fmt::format("{:.2f} km", static_cast<double>(metres) * 0.001);
}

void ShowGauge(CSprite& gauge, int32_t value, int32_t maximum)
{
    // 50 out of 100 gives frame 950 / 100 = 9. A gauge that is empty but has a maximum stays
    // visible at frame 0.
    gauge.SetFrame(ShareOf(value, maximum, FullGaugeFrame));
    gauge.SetVisible(maximum != 0);
}

}  // namespace

TargetPanel::TargetPanel(CSpriteLayer& layer, const CockpitFile& cockpit, const CFont& font)
    : shieldGauge(cockpit.AddSprite(layer, "TShield", SignalLevel, INVISIBLE)),
      systemGauge(cockpit.AddSprite(layer, "TSystem", SignalLevel, INVISIBLE)),
      hullGauge(cockpit.AddSprite(layer, "THull", SignalLevel, INVISIBLE)),
      icon(cockpit.AddSprite(layer, "ships", PanelLevel)), name(layer, font, LineStyle(cockpit, 0, GRAB_HCENTER)),
      distance(layer, font, LineStyle(cockpit, 1, GRAB_RIGHT))
{}

void TargetPanel::Update(const SKPlayer& player)
{
    // At 64 metres a unit, a shift by 10 means that a length of 65536 is one unit: 65536 >> 10 =
    // 64.
    if (const SKObject* target = player.GetTarget())
        Show(*target, (target->Position - player.Position).Length() >> MetreShift);
    else
        Clear();
}

void TargetPanel::Show(const SKObject& target, int64_t metres)
{
    systemGauge.SetFrame(ShareOf(target.System, target.MaxSystem, FullGaugeFrame));
    ShowGauge(shieldGauge, target.Shield, target.MaxShield);
    ShowGauge(hullGauge, target.Hull, target.MaxHull);
    icon.SetFrame(target.HUDIcon);
    name.Show(target.Name);
    distance.Show(DistanceText(metres));
}

void TargetPanel::Clear()
{
    // The system gauge is left out because nothing makes it visible.
    shieldGauge.SetVisible(false);
    hullGauge.SetVisible(false);
    icon.SetFrame(NoTargetIcon);
    name.Clear();
    distance.Clear();
}

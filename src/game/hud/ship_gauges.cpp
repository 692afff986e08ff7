/*
 * Turns the speed, shield and hull of the player's ship into frames and alpha of cockpit sprites.
 * The constructor places the sprites and picks the hull picture by the ship's name. Update then
 * computes everything afresh from the ship, so no reading is remembered between calls.
 */
#include "game/hud/ship_gauges.h"

#include "engine/graphics/sprite_layer.h"
#include "game/hud/cockpit_file.h"
#include "game/hud/hud_parts.h"
#include "objects/player.h"

#include <algorithm>

namespace {

constexpr struct {
    std::string_view ship;
    std::u16string_view sprite;
} PlayerHullTable[] = {
    {"Player_Merlin", u"gfx/hud_fed/hull_fed1.spr"},   {"Player_Falcon", u"gfx/hud_fed/hull_fed2.spr"},
    {"Player_Owl", u"gfx/hud_fed/hull_fed3.spr"},      {"Player_Albatross", u"gfx/hud_fed/hull_fed4.spr"},
    {"Player_Sloop", u"gfx/hud/hull_pir1.spr"},        {"Player_Schooner", u"gfx/hud/hull_pir2.spr"},
    {"Player_Brigantine", u"gfx/hud/hull_pir3.spr"},   {"Player_Frigate", u"gfx/hud/hull_pir4.spr"},
    {"Player_Scarab", u"gfx/hud_wat/hull_watch1.spr"}, {"Player_DragonFly", u"gfx/hud_wat/hull_watch2.spr"},
    {"S_Player_Merlin", u"gfx/hud_fed/hull_fed1.spr"}, {"S_Player_Owl", u"gfx/hud_fed/hull_fed3.spr"},
    {"S_Player_Sloop", u"gfx/hud/hull_pir1.spr"},      {"S_Player_Brigantine", u"gfx/hud/hull_pir3.spr"},
};

// The divisor is rounded down, so the quotient can exceed OpaqueWeight and is clamped. A maximum
// below OpaqueWeight would make the divisor 0, and takes the path through ShareOf instead.
int32_t ShieldAlpha(const SKPlayer& player)
{
    const int32_t perLevel = player.MaxShield / OpaqueWeight;
    const int32_t alpha =
        perLevel > 0 ? player.Shield / perLevel : ShareOf(player.Shield, player.MaxShield, OpaqueWeight);
    return std::clamp(alpha, 0, OpaqueWeight);
}

}  // namespace

ShipGauges::ShipGauges(CSpriteLayer& layer, const CockpitFile& cockpit, std::string_view shipName)
    : speedBar(cockpit.AddSprite(layer, "speed", PanelLevel)), shield(cockpit.AddSprite(layer, "shield", PanelLevel))
{
    shield.SetAlpha(OpaqueWeight);

    const Point hullPosition = cockpit.ReadPoint("hull");
    for (const auto& row : PlayerHullTable) {
        // A ship that is not in the table leaves hull null, and Update then skips the picture.
        if (row.ship == shipName)
            hull = layer.CreateSprite(row.sprite, hullPosition.x, hullPosition.y, DialLevel);
    }
}

void ShipGauges::Update(const SKPlayer& player)
{
    ShowSpeed(player);
    ShowShield(player);
    // Less one, so that a full hull gets the last frame: 100 of 100 with 10 frames gives 99 * 10 /
    // 100 = 9, where 100 would give 10, one too far.
    if (hull)
        hull->SetFrame(ShareOf(int64_t{player.Hull} - 1, player.MaxHull, hull->GetFrameCount()));
}

void ShipGauges::ShowSpeed(const SKPlayer& player)
{
    const int32_t fullScale = speedBar.GetFrameCount() - 1;
    const bool inTunnel = player.InHyperspace && player.HyperPhase == HyperspacePhase::Tunnel;
    // The minimum holds the bar at its last frame when the ship is faster than MaxSpeed.
    speedBar.SetFrame(inTunnel ? fullScale : std::min(fullScale, ShareOf(player.Speed, player.MaxSpeed, fullScale)));
}

void ShipGauges::ShowShield(const SKPlayer& player)
{
    // The alpha stays as it was, because ShieldAlpha would give 0 here and the sprite would fade
    // out.
    if (player.MaxShield == 0)
        shield.SetFrame(0);
    else
        shield.SetAlpha(ShieldAlpha(player));
}

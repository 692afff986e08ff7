/*
 * Keeps two crosshair layers, one for searching and one for holding a target, and shows at most
 * one of them. The difficulty chooses the pictures once, in the constructor; after that Update
 * only switches visibility, by the auto-aim setting, the difficulty and the player's InCrosshair.
 */
#include "game/hud/auto_aim_sight.h"

#include "engine/graphics/layer_group.h"
#include "game/hud/cockpit_file.h"
#include "objects/player.h"

namespace {

constexpr int32_t SightZ = 24;

bool HasAutoAim(const SKPlayer& player)
{
    return player.Scene.Settings.AutoTarget && player.Scene.GetDifficulty() != Difficulty::Hard;
}

std::unique_ptr<CRleImageLayer> AddCrosshairs(CLayerGroup& group, const GfxEntry& entry)
{
    auto layer = std::make_unique<CRleImageLayer>(entry.File, entry.Position.x, entry.Position.y);
    group.AddLayerFull(*layer, SightZ);
    return layer;
}

}  // namespace

AutoAimSight::AutoAimSight(CLayerGroup& group, const CockpitFile& cockpit, const SKPlayer& player)
{
    // Anything but Easy takes the normal pictures. On Hard they are loaded as well but stay
    // hidden, because HasAutoAim is false there.
    const bool easy = player.Scene.GetDifficulty() == Difficulty::Easy;
    searching = AddCrosshairs(group, cockpit.ReadGfxEntry(easy ? "crosshatchauto_easy_0" : "crosshatchauto_normal_0"));
    holding = AddCrosshairs(group, cockpit.ReadGfxEntry(easy ? "crosshatchauto_easy_1" : "crosshatchauto_normal_1"));
    // Sets the visibility at once, so the two layers do not both show before the first update.
    Update(player);
}

void AutoAimSight::Update(const SKPlayer& player)
{
    const bool shown = HasAutoAim(player);
    searching->SetVisible(shown && !player.InCrosshair);
    holding->SetVisible(shown && player.InCrosshair);
}

void AutoAimSight::Hide()
{
    searching->SetVisible(false);
    holding->SetVisible(false);
}

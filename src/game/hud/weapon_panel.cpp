/*
 * Shows the player's selected weapon with sprites that the cockpit file places. The constructor
 * fills in the weapon of the first bay, and later changes arrive through the player's two change
 * flags, which decide what Update redraws. The lock state has no flag and is read in each update
 * while a homing missile is selected. Update clears both flags at its end, so other code that
 * needs them must read them earlier.
 */
#include "game/hud/weapon_panel.h"

#include "engine/graphics/sprite_layer.h"
#include "game/hud/cockpit_file.h"

namespace {

// "WeaponPos" has six values for each bay. The first two place its light; only the first bay's others count.
constexpr std::string_view PositionsKey = "WeaponPos";
constexpr int32_t ValuesPerBay = 6;
constexpr int32_t IconValue = 2;
constexpr int32_t AmmoValue = 4;

constexpr int32_t MarkerInset = 4;

CSprite& AddAtPosition(CSpriteLayer& layer, const CockpitFile& cockpit, std::string_view fileKey, int32_t firstValue)
{
    const Point position = cockpit.ReadPoint(PositionsKey, firstValue);
    return *layer.CreateSprite(cockpit.ReadName(fileKey), position.x, position.y, PanelLevel);
}

int32_t LockFrame(const WeaponRecord& weapon, LockStatus state)
{
    switch (state) {
    case LockStatus::Locked: return weapon.HudFrame4;
    case LockStatus::Locking: return weapon.HudFrame3;
    // The same frame that ShowSelection sets for a newly selected weapon.
    default: return weapon.HudFrame2;
    }
}

}  // namespace

WeaponPanel::WeaponPanel(CSpriteLayer& layer, const CockpitFile& cockpit, const CFont& font, const SKPlayer& player)
    : crosshatch(cockpit.AddSprite(layer, "crosshatch", SignalLevel)),
      icon(AddAtPosition(layer, cockpit, "WeaponIcon", IconValue)),
      disabledMarker(cockpit.AddSprite(layer, "DisabledBay", WarningLevel, INVISIBLE)),
      ammo(layer, font, {.position = cockpit.ReadPoint(PositionsKey, AmmoValue), .z = PanelLevel})
{
    disabledMarker.SetPosition(disabledMarker.GetX() + MarkerInset, disabledMarker.GetY() + MarkerInset);

    for (int32_t bay = 0; bay < SKPlayer::BayCount; ++bay) {
        // The light of bay 1 is placed by the values from 6 on, that of bay 2 from 12 on.
        lights[bay] = &AddAtPosition(layer, cockpit, "WeaponLed", bay * ValuesPerBay);
        lights[bay]->SetFrame(bay);
        lights[bay]->SetVisible(false);
    }

    // An empty first bay leaves the icon at its initial frame and shows no ammunition.
    if (const WeaponRecord* first = player.GetWeapon(0)) {
        icon.SetFrame(first->HudFrame);
        ShowAmmo(first);
    }
}

void WeaponPanel::Update(SKPlayer& player)
{
    const WeaponRecord* weapon = player.GetSelectedWeapon();
    if (player.WeaponsChanged)
        ShowSelection(player);
    // Comes after ShowSelection, which resets the crosshatch to HudFrame2 and would otherwise hide
    // the lock state for that update.
    if (weapon && weapon->Kind == WeaponKind::Missile && weapon->Homing)
        crosshatch.SetFrame(LockFrame(*weapon, player.LockState));
    if (player.WeaponsChanged || player.AmmoChanged)
        ShowAmmo(weapon);

    player.WeaponsChanged = false;
    player.AmmoChanged = false;
}

void WeaponPanel::ShowSelection(const SKPlayer& player)
{
    const WeaponRecord* weapon = player.GetSelectedWeapon();
    for (int32_t bay = 0; bay < SKPlayer::BayCount; ++bay)
        lights[bay]->SetVisible(weapon && bay == player.SelectedBay);

    // Without a weapon the crosshatch and the icon keep their last frames, and the marker below
    // covers the case.
    if (weapon) {
        crosshatch.SetFrame(weapon->HudFrame2);
        icon.SetFrame(weapon->HudFrame);
    }
    disabledMarker.SetVisible(!player.CanUseWeapons || !weapon || !weapon->Available);
}

void WeaponPanel::ShowAmmo(const WeaponRecord* weapon)
{
    if (weapon && weapon->Kind == WeaponKind::Missile)
        ammo.Show(std::to_string(weapon->Ammo));
    else
        ammo.Clear();
}

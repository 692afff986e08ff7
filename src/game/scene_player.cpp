/*
 * Carries out what scripts ask about the player's ship and pilot: target distance, weapon bays,
 * score and lives. The ship may be absent, in which case the weapon calls do nothing and the
 * distance is -1.
 */
#include "game/mission_link.h"
#include "game/pilot.h"
#include "game/scene.h"
#include "game/weapon_record.h"
#include "objects/player.h"
#include "objects/steering.h"

int32_t SKScene::TargetDistance() const
{
    const SKObject* target = Player ? Player->GetTarget() : nullptr;
    return target ? ScriptDistance(*Player, *target) : -1;
}

int32_t SKScene::ScriptDistance(const SKObject& a, const SKObject& b)
{
    // The shift divides by 1024 and drops the remainder, so a distance of 5000 becomes 4.
    return static_cast<int32_t>(DistanceBetween(a, b) >> 10);
}

void SKScene::SetWeaponBay(int32_t bay, bool available)
{
    if (!Player)
        return;
    // The flag is raised even if the bay turns out to be empty.
    Player->WeaponsChanged = true;
    if (WeaponRecord* weapon = Player->GetWeapon(bay))
        weapon->Available = available;
}

void SKScene::AddWeapon(int32_t bay, std::string_view name, int32_t ammo)
{
    constexpr int32_t LastBay = SKPlayer::BayCount - 1;
    if (!Player || bay < 1 || bay > LastBay)
        return;

    // A weapon that is already fitted gets the ammunition where it is, whatever bay was asked for.
    // An empty name matches nothing here.
    for (const std::unique_ptr<WeaponRecord>& fitted : Player->SecondaryBays()) {
        if (fitted && !name.empty() && fitted->Template == name) {
            fitted->Ammo += ammo;
            return;
        }
    }

    WeaponRecord* weapon = Mission ? Mission->SelectWeapon(bay, name) : nullptr;
    if (!weapon)
        return;
    const bool isSmartBomb = name == SmartBombName;
    // Smart bombs add to the count in the mission's record, others replace it: with 2 in the
    // record and 3 given, a smart bomb ends at 5 and another weapon at 3.
    weapon->Ammo = isSmartBomb ? weapon->Ammo + ammo : ammo;
    weapon->MaxAmmo = weapon->Ammo;
    // Smart bombs go to the last bay regardless of `bay`. The bay gets a clone, so that firing
    // doesn't use up the record it came from.
    Player->Bays[isSmartBomb ? LastBay : bay] = weapon->Clone();
    Player->WeaponsChanged = true;
}

void SKScene::AddScore(int32_t points)
{
    Pilot.MissionScore += points;
}

void SKScene::AddLife(int32_t count)
{
    Pilot.Lives += count;
    GetBattle().ShowLives();
}

#pragma once

#include "engine/files/def_file.h"
#include "game/mission_link.h"
#include "game/object_templates.h"
#include "game/weapon_record.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class SKPlayer;
class SKScene;
class VMachine;

// One mission: its definition, the ships and weapons that it offers, its templates and its script. The menu makes one
// for each launch, the hangar chooses ship and weapons in it, and the battle screen starts it, again for each replay.
// A file that is missing counts as empty.
class SKMission final : public MissionLink, public Pooled {
public:
    explicit SKMission(Difficulty difficulty);
    ~SKMission();

    // False when the file is missing.
    bool Load(std::u16string_view fileName);
    const std::u16string& GetFileName() const { return missionFileName; }
    // Reads what the mission offers into the public members.
    void LoadSettings();
    // Only the first call loads.
    void LoadTemplates();
    // Holds, among the rest, a section for each selectable ship.
    const CDefFile& GetDefinition() const { return missionFile; }

    // The first of the Weapons that has this name, or null.
    WeaponRecord* FindRecordByName(std::string_view name) const;
    // Gives each of the Weapons its full load, for a launch.
    void RefillWeapons();

    // Objects are made for this scene from now on. The mission must outlive it.
    void SetScene(SKScene& newScene);
    // Puts the selected ship into the scene, if that has a camera, and runs the script's "Init" on fresh globals.
    void Start(SKScene& newScene);
    // Where the player starts, and starts again after losing a life.
    void PlaceAtArrival(SKPlayer& player) const;
    // Fills the first bay with the default laser and the others with the default weapons, where those exist.
    void FitWeapons(SKPlayer& player) const;
    // Frees the player's ship at once, so not to be called during a tick.
    void RemovePlayer();
    // The file that lays out the cockpit of the player's ship. Only the first call loads.
    const CDefFile& LoadShipDef(const SKPlayer& player);

    std::unique_ptr<SKObject> ResolveTemplate(std::string_view name) override;
    WeaponRecord* SelectWeapon(int32_t bay, std::string_view name) override;
    void LoadBackground(G3DBackground& background, std::string_view section) const override;
    Difficulty GetDifficulty() const override { return difficulty; }
    // Counts for the templates applied from now on.
    void SetDifficulty(Difficulty level) { difficulty = level; }

    std::vector<std::string> ShipNames;  // of templates
    int32_t SelectedShip = 0;
    PtrArray<WeaponRecord> Weapons;
    std::array<int32_t, 3> DefaultWeapons{};     // for the bays behind the laser; an index may lie outside Weapons
    std::unique_ptr<WeaponRecord> DefaultLaser;  // may be null
    std::u16string Music;

private:
    std::string_view GetSettingString(std::string_view key) const;
    std::vector<std::string> GetSettingList(std::string_view key) const;
    void LoadWeapons();
    void SpawnPlayer();
    void StartScript();

    Difficulty difficulty;
    std::u16string missionFileName;
    CDefFile missionFile;
    CDefFile backgroundFile;
    CDefFile shipFile;
    ObjectTemplates templates;
    std::unique_ptr<VMachine> machine;
    SKScene* scene = nullptr;  // borrowed
};

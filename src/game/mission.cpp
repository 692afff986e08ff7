/*
 * Turns a mission's definition file into a running scene. Load must come first, then LoadSettings,
 * which fills the lists of ships and weapons; Start binds a scene, spawns the selected ship and
 * runs the script. Default weapons are indices into Weapons, and ships receive clones of those
 * records. The templates, the script machine and the cockpit file are kept once loaded, so a
 * replay does not load them again.
 */
#include "game/mission.h"

#include "engine/base/strings.h"
#include "game/scene.h"
#include "game/script_api.h"
#include "game/weapon_file.h"
#include "objects/player.h"
#include "objects/property_values.h"
#include "plugins/script/clexec.h"
#include "render3d/background/background.h"

namespace {

constexpr std::string_view SettingsSection = "$$Settings";

// Where the values of the "Arrival" key stand.
enum ArrivalValue { ArrivalName = 0, ArrivalGroup = 1, ArrivalPosition = 3, ArrivalForward = 6, ArrivalUp = 9 };

// The player's bolts until a weapon bay sets its own.
constexpr int32_t FirstLaserColor = 0x08080800;
constexpr int32_t FirstLaserLifetime = 100;

// The machine has no context yet; StartScript gives it the scene before each run.
std::unique_ptr<VMachine> LoadScript(std::string_view fileName)
{
    auto machine = std::make_unique<VMachine>();
    machine->SetApiTable(ScriptApiTable);
    machine->LoadModule(fileName);
    machine->FreeFileCache();
    machine->BuildGlobals();
    return machine;
}

void ApplyBackgroundKey(G3DBackground& background, const DefKey& key)
{
    const auto angle = [&](int32_t index) { return static_cast<int16_t>(IntegerOf(key, index).value_or(0)); };

    if (EqualsNoCase(key.name, "StarNum"))
        Store(background.StarNum, IntegerOf(key));
    else if (EqualsNoCase(key.name, "StarSeed"))
        Store(background.StarSeed, IntegerOf(key));
    else if (const std::optional<std::string_view> image = TextOf(key))
        background.AddBitmap(*image, angle(1), angle(2), angle(3), angle(4));
}

}  // namespace

SKMission::SKMission(Difficulty difficulty) : difficulty(difficulty)
{
    // Done here so that the constants are in place before Load reads the file.
    ObjectTemplates::RegisterConstants(missionFile);
    missionFile.AddConstant("HIPERJUMP", 2);
    missionFile.AddConstant("UNDOCK", 1);
}

SKMission::~SKMission() = default;

bool SKMission::Load(std::u16string_view fileName)
{
    missionFileName = fileName;
    return missionFile.Load(fileName);
}

void SKMission::LoadSettings()
{
    ShipNames = GetSettingList("SelectableShips");
    // The file counts weapons from 1: a 3 becomes index 2, and a 0 becomes -1, for which
    // FitWeapons leaves the bay empty.
    for (int32_t bay = 0; bay < std::ssize(DefaultWeapons); ++bay)
        DefaultWeapons[bay] = missionFile.GetInt(1, "DefaultUnits", SettingsSection, 0, bay) - 1;
    Music = StrToWStr(GetSettingString("Music"));
    backgroundFile.LoadA(GetSettingString("Background"));
    LoadWeapons();
}

std::string_view SKMission::GetSettingString(std::string_view key) const
{
    return missionFile.GetString({}, key, SettingsSection);
}

std::vector<std::string> SKMission::GetSettingList(std::string_view key) const
{
    std::vector<std::string> texts;
    if (const DefKey* list = missionFile.FindKeyIn(SettingsSection, 0, key)) {
        for (const DefValue& value : list->values)
            texts.emplace_back(value.ToString({}));
    }
    return texts;
}

// Appends to Weapons, so LoadSettings should run once per mission. A name that is neither a
// missile nor a laser adds nothing, and the weapons after it move up; DefaultUnits therefore
// counts only those that were found.
void SKMission::LoadWeapons()
{
    const WeaponFile file(GetSettingString("WeaponSystem"));
    for (const std::string& name : GetSettingList("SelectableUnits")) {
        if (std::unique_ptr<WeaponRecord> missile = file.ReadMissile(name))
            Weapons.Append(std::move(missile));
        else if (std::unique_ptr<WeaponRecord> laser = file.ReadLaser(name))
            Weapons.Append(std::move(laser));
    }
    DefaultLaser = file.ReadLaser("lasergun");
}

void SKMission::RefillWeapons()
{
    for (WeaponRecord& weapon : Weapons) {
        // The lookup cannot fail, since the weapon itself is in the list. Records that share a
        // name all get the load of the first.
        const int32_t load = weapon.Kind == WeaponKind::Missile ? FindRecordByName(weapon.Name)->Load : 0;
        weapon.Ammo = weapon.MaxAmmo = load;
    }
}

void SKMission::LoadTemplates()
{
    const DefSection* section = missionFile.FindSection("$$Templates");
    if (!section || !templates.IsEmpty())
        return;
    for (const DefInstance& instance : section->instances) {
        for (const DefKey& key : instance.keys)
            templates.Load(TextOf(key).value_or(""));
    }
}

void SKMission::SetScene(SKScene& newScene)
{
    scene = &newScene;
    scene->Mission = this;
}

// The scene comes first because ResolveTemplate returns null without one, and the script last so
// that its "Init" runs with the player in place.
void SKMission::Start(SKScene& newScene)
{
    SetScene(newScene);
    LoadTemplates();
    SpawnPlayer();
    StartScript();
}

// Gives up quietly without a camera, a valid selection or a template that makes an SKPlayer. Start
// then still runs the script.
void SKMission::SpawnPlayer()
{
    if (!scene->GetCamera() || SelectedShip < 0 || SelectedShip >= std::ssize(ShipNames))
        return;
    std::unique_ptr<SKObject> ship = ResolveTemplate(ShipNames[SelectedShip]);
    // This plain pointer is used after ownership has moved to the scene, when ship itself is null.
    auto* player = dynamic_cast<SKPlayer*>(ship.get());
    if (!player)
        return;

    if (const DefKey* arrival = missionFile.FindKeyIn(SettingsSection, 0, "Arrival")) {
        player->SetName(TextOf(*arrival, ArrivalName).value_or(player->Name));
        player->SetGroup(TextOf(*arrival, ArrivalGroup).value_or(player->Group));
    }
    PlaceAtArrival(*player);
    player->AttachCamera(scene->GetCamera());
    player->BurstNum = 0;
    player->LaserColor = FirstLaserColor;
    player->LTTL = FirstLaserLifetime;
    scene->AddObject(std::move(ship));
    scene->Player = player;
}

void SKMission::PlaceAtArrival(SKPlayer& player) const
{
    const DefKey* arrival = missionFile.FindKeyIn(SettingsSection, 0, "Arrival");
    if (!arrival)
        return;
    Store(player.Position, PointOf(*arrival, ArrivalPosition));

    const std::optional<Vec3> forward = VectorOf(*arrival, ArrivalForward);
    const std::optional<Vec3> up = VectorOf(*arrival, ArrivalUp);
    // The rows are side, down and forward, hence the negated up. With up (0, 1, 0) and forward (0,
    // 0, 1) they are (-1, 0, 0), (0, -1, 0) and (0, 0, 1). The two vectors should be perpendicular
    // and of length one, or the side is not. If either is missing, the orientation stays.
    if (forward && up)
        player.Orientation.SetRows(Vec3::Cross(-*up, *forward), -*up, *forward);
}

// The ship gets clones, so the ammunition it uses up does not reduce the mission's own records.
// Bay 1 takes DefaultWeapons[0], since bay 0 belongs to the laser.
void SKMission::FitWeapons(SKPlayer& player) const
{
    player.Bays[0] = DefaultLaser ? DefaultLaser->Clone() : nullptr;
    for (size_t bay = 1; bay < player.Bays.size(); ++bay) {
        const int32_t index = DefaultWeapons[bay - 1];
        player.Bays[bay] = Weapons.HasIndex(index) ? Weapons.At(index).Clone() : nullptr;
    }
}

void SKMission::StartScript()
{
    const std::string_view fileName = GetSettingString("Script");
    if (fileName.empty())
        return;
    if (!machine)
        machine = LoadScript(fileName);

    // A kept machine still holds the globals and the scene of the last run, so both are renewed
    // before "Init".
    machine->ResetGlobals();
    machine->SetContext(scene);
    scene->Machine = machine.get();
    scene->CallScript("Init");
}

void SKMission::RemovePlayer()
{
    if (!scene || !scene->Player)
        return;
    scene->DeleteObject(*scene->Player);
    scene->FreeRemoved();
}

const CDefFile& SKMission::LoadShipDef(const SKPlayer& player)
{
    // Once the file has sections it is returned as it is, whatever Cockpit a later player names.
    if (shipFile.Sections().IsEmpty())
        shipFile.LoadA(player.Cockpit);
    return shipFile;
}

std::unique_ptr<SKObject> SKMission::ResolveTemplate(std::string_view name)
{
    return scene ? templates.Resolve(name, *scene) : nullptr;
}

WeaponRecord* SKMission::SelectWeapon(int32_t bay, std::string_view name)
{
    WeaponRecord* weapon = FindRecordByName(name);
    // Bays 1 to 3 map to indices 0 to 2, so bay 0 must not be passed. An unknown name leaves the
    // default alone. A ship's bays change only when they are fitted again.
    if (weapon)
        DefaultWeapons[bay - 1] = Weapons.IndexOf(weapon);
    return weapon;
}

WeaponRecord* SKMission::FindRecordByName(std::string_view name) const
{
    return Weapons.Find([&](const WeaponRecord& weapon) { return weapon.Name == name; });
}

void SKMission::LoadBackground(G3DBackground& background, std::string_view section) const
{
    // Clearing and resetting the seed first keeps the previous sky from showing through where the
    // section lacks a key. An unknown section leaves the background cleared.
    background.Clear();
    background.StarSeed = G3DBackground::DefaultStarSeed;

    const DefSection* found = backgroundFile.FindSection(section);
    if (const DefInstance* instance = found ? found->FindInstance(0) : nullptr) {
        for (const DefKey& key : instance->keys)
            ApplyBackgroundKey(background, key);
    }
    // Last, so that it sees the new stars and images.
    background.OnAdded();
}

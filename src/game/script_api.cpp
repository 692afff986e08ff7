/*
 * Connects mission scripts to the game: a table pairs the names that scripts call with handlers
 * that unpack the arguments from the machine's stack and run C++ code. HostFunction wraps the free
 * functions here, which convert arguments or guard against missing objects; HostMethod wraps
 * operations of the scene or the battle screen that need no such help. Both work on the scene
 * found through the running machine, so a call makes sense only while a script runs. Objects cross
 * the border as handles, which are looked up again at each call.
 */
#include "game/script_api.h"

#include "engine/base/random.h"
#include "engine/files/def_key.h"
#include "engine/sound/sound_manager.h"
#include "game/mission_link.h"
#include "game/pilot.h"
#include "game/scene.h"
#include "game/weapon_record.h"
#include "objects/player.h"
#include "objects/property_values.h"
#include "plugins/script/clexec.h"
#include "plugins/script/host_function.h"
#include "render3d/maths/vec3d.h"

#include <algorithm>

namespace {

// The cast is unchecked: a machine must be running, and its context must be an SKScene.
SKScene& Scene()
{
    return static_cast<SKScene&>(*CurrentVMachine->Context());
}

}  // namespace

// An object that is gone reaches a host function as null.
template <>
struct VMTraits<SKObject*> {
    static constexpr VMType Type = VMType::Resource;
    // A script may keep this word long after the object has been deleted. DeleteObject revokes the
    // handle, so the lookup then finds nothing instead of following a stale pointer.
    static SKObject* From(const VMValue& value) { return Scene().Handles.Find(value.Word()); }
    static VMValue To(const SKObject* object) { return VMValue::Resource(SKScene::ToResource(object)); }
};

namespace {

// Events.

template <SceneEventKind Kind>
void RegisterNamedEvent(std::string_view name, std::string_view callback)
{
    // The kind is a template argument because a table entry has no place for extra data. Each kind
    // thus becomes a function of its own with the same two script arguments.
    Scene().AddNamedEvent(name, callback, Kind);
}

// Packs numbers as a definition key, so that script values take the same path as values in that
// form. The position in the list becomes the index: {x, y, z} is stored at 0, 1 and 2.
DefKey KeyOfDecimals(std::initializer_list<double> decimals)
{
    DefKey key;
    uint8_t index = 0;
    for (const double decimal : decimals)
        key.AddValue(DefValue::OfReal(decimal, index++));
    return key;
}

void RegisterPositionReached(float x, float y, float z, float radius, std::string_view callback)
{
    // The dereference relies on PointOf accepting a key with three reals at 0 to 2, which
    // KeyOfDecimals supplies here.
    Scene().AddPositionEvent(*PointOf(KeyOfDecimals({x, y, z})), ToFixed(radius), callback);
}

// Objects and their properties.

SKObject* CreateObject(std::string_view templateName, std::string_view name)
{
    std::unique_ptr<SKObject> object = Scene().CreateObject(templateName);
    if (!object)
        return nullptr;
    // The name is set before the scene takes the object, so FindObject can find it as soon as it
    // is in the list.
    object->SetName(name);
    return &Scene().AddObject(std::move(object));
}

SKObject* GetObject(std::string_view name)
{
    return Scene().FindObject(name);
}

SKObject* GetObjectByGroup(std::string_view group)
{
    return Scene().FindGroupMember(group);
}

void SetProperty(SKObject* object, std::string_view property, const VMValue& value)
{
    // The type is checked before the object, so an unusable value is reported even when the object
    // is gone. A good value for a missing object is dropped silently.
    if (!HasStorage(value.Type()))
        RunError("Error in : unknown data type !");
    if (object)
        object->SetScriptValue(FindPropertyId(property), value);
}

VMValue GetAdvProperty(SKObject* object, std::string_view property, int32_t component)
{
    // A missing object reads as -1, which a script can't tell from a property that really holds
    // -1.
    return object ? object->GetScriptValue(FindPropertyId(property), component) : VMValue::Long(-1);
}

VMValue GetProperty(SKObject* object, std::string_view property)
{
    return GetAdvProperty(object, property, 0);
}

void SetVector(SKObject* object, std::string_view property, float x, float y, float z)
{
    if (object)
        object->SetProperty(KeyOfDecimals({x, y, z}), FindPropertyId(property));
}

void SetPosition(SKObject* object, float x, float y, float z)
{
    SetVector(object, "Position", x, y, z);
}

void SetRotation(SKObject* object, float x, float y, float z)
{
    SetVector(object, "Rotation", x, y, z);
}

// Builds an orientation from two directions. The third axis is their cross product, and the nine
// values go in as right, negated up, forward. For forward (0, 0, 1) and up (0, 1, 0), right is
// (-1, 0, 0) and the second axis (0, -1, 0). Nothing is normalised here, so the directions should
// be perpendicular and of length 1 if the matrix is to be a pure rotation.
void SetMatrix(SKObject* object, float forwardX, float forwardY, float forwardZ, float upX, float upY, float upZ)
{
    if (!object)
        return;
    const Vec3D right = Vec3D::Cross({forwardX, forwardY, forwardZ}, {upX, upY, upZ});
    object->SetProperty(KeyOfDecimals({right.x, right.y, right.z, -upX, -upY, -upZ, forwardX, forwardY, forwardZ}),
                        PropertyId::Matrix);
}

void ResetStatus(SKObject* object)
{
    if (object)
        object->Repair();
}

int32_t GetDistance(SKObject* a, SKObject* b)
{
    // -1 means that at least one of the two is gone; otherwise the unit is the same as for
    // GetTargetDistance.
    return a && b ? SKScene::ScriptDistance(*a, *b) : -1;
}

// The player's ship and its weapons.

int32_t GetTargetDistance()
{
    return Scene().TargetDistance();
}

std::string GetPlayerName()
{
    return Scene().Pilot.Name;
}

void EnableHyperJump(int32_t flag)
{
    // Only 1 switches it on; other values, such as 2 or -1, switch it off.
    Scene().EnableHyperJump(flag == 1);
}

void SetJumpFlag(int32_t flag)
{
    if (SKPlayer* player = Scene().Player)
        player->JumpFlag = flag;
}

// Only the player's ship has bays; any other object is left alone.
void ChangeSecondaryWeapons(SKObject* ship, void (*change)(WeaponRecord&))
{
    // The cast also gives null for a null ship, so an object that is gone needs no check of its
    // own.
    auto* player = dynamic_cast<SKPlayer*>(ship);
    if (!player)
        return;
    for (const std::unique_ptr<WeaponRecord>& weapon : player->SecondaryBays()) {
        if (weapon)
            change(*weapon);
    }
    // Raised even when `change` left all the weapons as they were.
    player->WeaponsChanged = true;
}

void ResetWeapons(SKObject* ship)
{
    // The lambda captures nothing, which lets it pass as a plain function pointer. A weapon named
    // SmartBombName keeps the ammunition it has.
    ChangeSecondaryWeapons(ship, [](WeaponRecord& weapon) {
        if (weapon.Name != SmartBombName)
            weapon.Ammo = weapon.MaxAmmo;
    });
}

void DuplicateShipAmmo(SKObject* ship)
{
    ChangeSecondaryWeapons(ship, [](WeaponRecord& weapon) {
        constexpr int32_t LargestRack = 12;
        // Raises the limit by one and fills up to it: 1 of 4 becomes 5 of 5. A rack whose limit is
        // already 12 is passed over entirely, so it isn't refilled either.
        if (weapon.Kind == WeaponKind::Missile && weapon.Template != SmartBombName && weapon.MaxAmmo < LargestRack)
            weapon.Ammo = ++weapon.MaxAmmo;
    });
}

bool IsPlayerNeedAmmo(SKObject* ship)
{
    const auto* player = dynamic_cast<SKPlayer*>(ship);
    // One round in any secondary bay is enough for a no. A player's ship without secondary weapons
    // counts as in need, while a missing or different ship doesn't.
    return player && std::ranges::none_of(player->SecondaryBays(), [](const std::unique_ptr<WeaponRecord>& weapon) {
               return weapon && weapon->Ammo > 0;
           });
}

// Numbers.

int32_t ScriptRand()
{
    // Scripts draw from a state kept in the scene, so the sequence after Seed doesn't depend on
    // how often the game itself calls Rand.
    return NextRandom(Scene().ScriptRandomState);
}

void Seed(uint32_t seed)
{
    Scene().ScriptRandomState = seed;
}

// Draws from the game's generator, not the scripts'.
int32_t Rand2(int32_t low, int32_t high)
{
    // Both bounds can be drawn: -2 and 2 span 5 values, and remainders 0 to 4 give -2 to 2. The
    // span is computed in 64 bits because the full int32_t range would overflow. With the bounds
    // reversed, the result is `low` and nothing is drawn.
    return high < low ? low : low + static_cast<int32_t>(Rand() % (int64_t{high} - low + 1));
}

double Sin(int32_t angle)
{
    // Sine yields a fixed-point number in which MatrixOne stands for 1.0, so the division gives
    // scripts a value from -1 to 1.
    return static_cast<double>(Sine(angle)) / MatrixOne;
}

double Cos(int32_t angle)
{
    // The cosine is the sine a quarter turn further on, so Cos(0) equals Sin(QuarterTurn).
    return Sin(angle + QuarterTurn);
}

// The mission, its looks and its sounds.

Difficulty GetDifficulty()
{
    return Scene().Mission->GetDifficulty();
}

// There is one screen size, and scripts know it by this number.
int32_t GetResolution()
{
    return 1;
}

void LoadBackground(std::string_view section)
{
    if (G3DBackground* background = Scene().Background)
        Scene().Mission->LoadBackground(*background, section);
}

void WriteText(std::string_view text, int32_t time, int32_t x, int32_t y)
{
    // Scripts give the time before the position, the battle screen takes it last. This reordering
    // is why the call can't be a HostMethod; WriteText2 differs in the same way.
    Scene().GetBattle().WriteText(text, x, y, time);
}

void WriteText2(std::string_view text, int32_t time, int32_t x, int32_t y)
{
    Scene().GetBattle().WriteText2(text, x, y, time);
}

void Log(std::string_view text)
{
    Scene().AppendSceneLog(text);
}

void PlaySound(std::string_view fileName, int32_t volume)
{
    Scene().Sound.PlaySoundA(fileName, volume);
}

void PlayMusic(std::string_view fileName, int32_t volume)
{
    Scene().Sound.PlayMusicA(fileName, volume);
}

void StopMusic()
{
    Scene().Sound.StopMusic();
}

// For the functions that scripts may call, but that have no effect.
void IgnoreText(std::string_view /*text*/) {}

// The unnamed pointer argument is there for its type alone: from it the compiler deduces the owner
// and the parameter list. The method that is called comes from the template argument, so the
// lambda needs no capture.
template <auto Method, typename Owner, typename... Parameters>
void CallHostMethod(void (Owner::*)(Parameters...), VMValueStack& stack)
{
    const auto call = [](Parameters... arguments) {
        // Owner is the class that declares the method. Whatever isn't declared in BattleLink
        // itself is called on the scene.
        if constexpr (std::is_same_v<Owner, BattleLink>)
            (Scene().GetBattle().*Method)(arguments...);
        else
            (Scene().*Method)(arguments...);
    };
    // The plus turns the lambda into a plain function pointer, from whose signature
    // CallHostFunction can work out the arguments.
    CallHostFunction(+call, stack);
}

// The handler for an operation of the scene or the battle screen that takes the script's arguments as they come.
template <auto Method>
void HostMethod(VMValueStack& stack, const VMApiEntry& /*entry*/)
{
    CallHostMethod<Method>(Method, stack);
}

// The strings are the names by which scripts know the functions, so renaming one breaks the
// scripts that use it. The C++ signature behind an entry decides which arguments are read from the
// stack, so changing a parameter changes the script's side too. SetMusic and LevelCallBack accept
// their text and do nothing.
constexpr VMApiEntry Entries[] = {
    {"RegisterTimeEvent", HostMethod<&SKScene::AddTimeEvent>},
    {"RegisterGroupMemberDestroyed", HostMethod<&SKScene::AddGroupDestroyedEvent>},
    {"CreateObject", HostFunction<CreateObject>},
    {"GetObject", HostFunction<GetObject>},
    {"SetProperty", HostFunction<SetProperty>},
    {"SetMatrix", HostFunction<SetMatrix>},
    {"GetProperty", HostFunction<GetProperty>},
    {"SetPosition", HostFunction<SetPosition>},
    {"SetRotation", HostFunction<SetRotation>},
    {"WriteLog", HostMethod<&SKScene::QueueLogLine>},
    {"WriteMsg", HostMethod<&SKScene::RadioMessage>},
    {"Rand", HostFunction<ScriptRand>},
    {"Seed", HostFunction<Seed>},
    {"DeleteAllObject", HostMethod<&SKScene::DeleteAllObjects>},
    {"RegisterShipDestroyed", HostFunction<RegisterNamedEvent<SceneEventKind::ShipDestroyed>>},
    {"RegisterShipDisabled", HostFunction<RegisterNamedEvent<SceneEventKind::ShipDisabled>>},
    {"SetVector", HostFunction<SetVector>},
    {"EnableHyperJump", HostFunction<EnableHyperJump>},
    {"DoHyperJump", HostMethod<&SKScene::DoHyperJump>},
    {"SetJumpFlag", HostFunction<SetJumpFlag>},
    {"RegisterShipAttacked", HostMethod<&SKScene::SetAttackedCallback>},
    {"RegisterShipArrived", HostFunction<RegisterNamedEvent<SceneEventKind::ShipArrived>>},
    {"UnRegisterEvent", HostMethod<&SKScene::RemoveEvents>},
    {"Cos", HostFunction<Cos>},
    {"Sin", HostFunction<Sin>},
    {"LoadBackground", HostFunction<LoadBackground>},
    {"RegisterObjPickedUp", HostFunction<RegisterNamedEvent<SceneEventKind::ObjectPickedUp>>},
    {"GetAdvProperty", HostFunction<GetAdvProperty>},
    {"GetDistance", HostFunction<GetDistance>},
    {"RegisterPositionReached", HostFunction<RegisterPositionReached>},
    {"GetDifficulty", HostFunction<GetDifficulty>},
    {"ResetStatus", HostFunction<ResetStatus>},
    {"RegisterPlayerUnHide", HostMethod<&SKScene::SetUnHideCallback>},
    {"SetMusic", HostFunction<IgnoreText>},
    {"SetWeaponBay", HostMethod<&SKScene::SetWeaponBay>},
    {"GetTargetDistance", HostFunction<GetTargetDistance>},
    {"PlaySound", HostFunction<PlaySound>},
    {"ResetWeapons", HostFunction<ResetWeapons>},
    {"Rand2", HostFunction<Rand2>},
    {"SetFogColor", HostMethod<&BattleLink::SetFogColors>},
    {"AddScore", HostMethod<&SKScene::AddScore>},
    {"DestroyAllGroupMember", HostMethod<&SKScene::DestroyGroup>},
    {"AddLife", HostMethod<&SKScene::AddLife>},
    {"SetPackageIcon", HostMethod<&BattleLink::SetPackageIcon>},
    {"WriteText", HostFunction<WriteText>},
    {"WriteText2", HostFunction<WriteText2>},
    {"DuplicateShipAmmo", HostFunction<DuplicateShipAmmo>},
    {"SetFogColor2", HostMethod<&BattleLink::SetFogColor2>},
    {"IsPlayerNeedAmmo", HostFunction<IsPlayerNeedAmmo>},
    {"GetPlayerName", HostFunction<GetPlayerName>},
    {"AddWeapon", HostMethod<&SKScene::AddWeapon>},
    {"Log", HostFunction<Log>},
    {"PauseGame", HostMethod<&BattleLink::PauseGame>},
    {"PressJump", HostMethod<&BattleLink::PressJump>},
    {"SetFadeLayer", HostMethod<&BattleLink::SetFadeLayer>},
    {"GetResolution", HostFunction<GetResolution>},
    {"StopMusic", HostFunction<StopMusic>},
    {"PlayMusic", HostFunction<PlayMusic>},
    {"ChangeTunnelTexture", HostMethod<&BattleLink::ChangeTunnelTexture>},
    {"SetWarpColors", HostMethod<&BattleLink::SetWarpColors>},
    {"EndWarpColors", HostMethod<&BattleLink::EndWarpColors>},
    {"RegisterGroupMemberPickedUp", HostMethod<&SKScene::AddGroupPickedUpEvent>},
    {"GetObjectByGroup", HostFunction<GetObjectByGroup>},
    {"LevelCallBack", HostFunction<IgnoreText>},
};

}  // namespace

// A view, not a copy: it stays valid because Entries lives as long as the program.
const std::span<const VMApiEntry> ScriptApiTable = Entries;

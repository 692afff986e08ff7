#pragma once

#include "game/battle_link.h"
#include "game/scene_event.h"
#include "game/settings.h"
#include "objects/object_handle.h"
#include "plugins/script/script_resource.h"
#include "plugins/script/value_stack.h"
#include "render3d/scene/scene.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CSoundManager;
class G3DBackground;
class MissionLink;
class SKObject;
class SKPlayer;
class VMachine;
struct SKPilot;

// What a scene borrows from the application.
struct SceneContext {
    const GameSettings& Settings;
    SKPilot& Pilot;
    CSoundManager& Sound;
    uint32_t& ScriptRandomState;  // of the scripts' own generator, which runs on from mission to mission
};

// An object that laser bolts can hit, with the whole units of its position.
struct DepthEntry {
    ObjectHandle Object;
    int32_t X, Y, Z;
};

enum class HyperspacePhase { Off, Charge, Tunnel, Arrival };

// The world of a running mission, or of the hangar's preview: its objects and effects, the events
// that call the mission script, the messages for the HUD and the hyperjump. The base class holds the
// shots. Time is counted in ticks only.
//
// Any call that can reach the script may delete any object. A deleted object leaves its list and
// loses its handle at once, but stays in memory until the tick is over.
class SKScene final : public G3DScene, public ScriptContext {
public:
    // Without a battle screen the scene runs unattended.
    explicit SKScene(const SceneContext& context, BattleLink* battleScreen = nullptr);
    ~SKScene() override;

    void UpdateAll() override;
    void Render(const DrawTarget& target) override;
    std::vector<RadarInfo> GetRadarContacts() const override;

    static ResourceHandle ToResource(const SKObject* object);
    ScriptResource* ResolveResource(ResourceHandle handle) override;

    void AdoptCamera(std::unique_ptr<G3DCamera> camera);
    BattleLink& GetBattle() { return BattleScreen ? *BattleScreen : NoBattleScreen; }
    Difficulty GetDifficulty() { return GetBattle().GetDifficulty(); }

    // Objects and effects.

    // An object made from one of the mission's templates and not yet added, or null.
    std::unique_ptr<SKObject> CreateObject(std::string_view templateName);
    SKObject& AddObject(std::unique_ptr<SKObject> object);
    // Takes the object out of the list but leaves it its handle, so that its departure can be told.
    void RemoveObject(SKObject& object);
    // No event fires.
    void DeleteObject(SKObject& object);
    // Everything but the player and the dust.
    void DeleteAllObjects();
    G3DObject& AddEffect(std::unique_ptr<G3DObject> effect);
    void RemoveEffect(G3DObject& effect);
    // Ends every tick. Never to be called from inside one, or from a script.
    void FreeRemoved();

    SKObject* FindObject(std::string_view name) const;
    SKObject* FindGroupMember(std::string_view group) const;
    // A random member of the group within the limit, else the nearest; distances are summed by axis.
    SKObject* PickGroupMember(const SKObject& asker, std::string_view group, Fixed limit) const;
    void DestroyGroup(std::string_view group, bool explode);

    // Tells the script, and then everything else, that the object leaves the world.
    void BroadcastEvent(SKObject& object, Departure how);
    // Tells everything that the camera's viewport has changed.
    void ResetObjects();

    // Messages and sounds.

    void QueueLogLine(std::string_view text);
    // An '@' in the text stands for the pilot's name. Without a speech file the radio just chatters.
    void RadioMessage(int32_t portrait, std::string_view text, std::string_view speech);
    void AppendSceneLog(std::string_view text) const;
    // Fades with the distance from the player. Returns the channel, or -1 if nothing is heard.
    int32_t PlaySoundAt(const SKObject* source, std::u16string_view name, int32_t volume, int32_t channel = -1);
    void SetChannelVolumeAt(const SKObject& source, int32_t channel, int32_t volume);

    // Hyperspace.

    void EnableHyperJump(bool enable) { JumpEnabled = enable; }
    // The target is the script function that builds the next area; one with "cb_" in it runs at once.
    void DoHyperJump(std::string_view target);
    void SetHyperspaceState(HyperspacePhase state);
    void HyperJumpPressed(bool forced);

    // The player and the pilot.

    // In 64ths of a unit, as scripts measure.
    static int32_t ScriptDistance(const SKObject& a, const SKObject& b);
    // Likewise, or -1 without a target.
    int32_t TargetDistance() const;
    void SetWeaponBay(int32_t bay, bool available);
    void AddWeapon(int32_t bay, std::string_view name, int32_t ammo);
    void AddScore(int32_t points);
    void AddLife(int32_t count);

    // Events. What a callback returns becomes the ScriptResult.

    void AddTimeEvent(int32_t ticks, std::string_view callback);
    void AddGroupDestroyedEvent(std::string_view group, std::string_view callback);
    void AddGroupPickedUpEvent(std::string_view group, std::string_view callback);
    void AddNamedEvent(std::string_view name, std::string_view callback, SceneEventKind kind);
    void AddPositionEvent(const Vec3L& point, Fixed radius, std::string_view callback);
    void SetUnHideCallback(std::string_view callback);
    void SetAttackedCallback(SKObject* object, std::string_view callback);
    void RemoveEvents(std::string_view callback);
    void ClearEvents();

    void FireDestroyedEvents(SKObject& object, Departure how);
    void FirePickedUpEvents(SKObject& object);
    void FireDisabledEvents(SKObject& object);
    void FireArrivedEvents(SKObject& object);
    void FirePlayerUnHide();
    void FireAttacked(SKObject* attacker, std::string callback);

    // Runs a script function, if there is one of that name, and drops its result.
    void CallScript(std::string_view name);
    // Empty if there is no such function or it returns nothing.
    std::optional<VMValue> AskScript(std::string_view name, int32_t argument);

    const GameSettings& Settings;
    SKPilot& Pilot;
    CSoundManager& Sound;
    uint32_t& ScriptRandomState;

    // Borrowed, and each may be null.
    MissionLink* Mission = nullptr;
    VMachine* Machine = nullptr;
    G3DBackground* Background = nullptr;

    ObjectTable Handles;  // stands before the objects, which use it until they are freed
    ObjectList<SKObject> Objects;
    ObjectList<G3DObject> Effects;
    std::unique_ptr<SKObject> Dust;
    SKPlayer* Player = nullptr;            // one of the Objects, or null
    std::vector<DepthEntry> DepthEntries;  // by rising z; filled only while the shots move

    uint64_t TickCount = 0;
    MissionResult ScriptResult = MissionResult::None;  // outlasts a respawn, so it ends the mission whatever the lives
    HyperspacePhase HyperspaceState = HyperspacePhase::Off;

    // The HUD shows these, and counts their timers down.
    std::string LogLine;
    int32_t LogTimer = 0;
    std::string RadioText;
    int32_t RadioTimer = 0;
    int32_t RadioPortrait = 0;

private:
    static constexpr size_t MaxTextLength = 255;

    void UpdateObjects();
    void UpdateShots();
    void UpdateEffects();
    void NextLogLine();

    void StartCharge();
    void EnterTunnel();
    void LeaveTunnel();

    void AddEvent(SceneEvent event);
    bool IsDue(const SceneEvent& event) const;
    void FireDueEvents();
    void FireJumpPressed();
    template <typename Visit>
    void WalkEvents(Visit visit);
    // True if any event has fired.
    template <typename Test, typename... Arguments>
    bool FireWatchers(Test watches, const Arguments&... arguments);
    template <typename... Arguments>
    void RunCallback(std::string name, const Arguments&... arguments);

    BattleLink* BattleScreen;
    BattleLink NoBattleScreen;
    std::unique_ptr<G3DCamera> OwnCamera;
    bool EngineLights;

    std::vector<std::string> LogQueue;

    bool JumpEnabled = false;
    std::string JumpTarget;
    std::unique_ptr<SKObject> SavedDust;
    uint32_t SavedBackgroundFlags = 0;

    VMValueStack Stack;
    std::vector<SceneEvent> Events;
    uint64_t LastSerial = 0;
    std::optional<std::string> UnHideEvent;  // its callback
};

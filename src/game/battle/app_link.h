#pragma once

#include <cstdint>
#include <string_view>

class SKMission;
struct KeyTables;
struct SceneContext;

// How a mission ended for the pilot's record, in the words of its script. Other numbers count for nothing.
enum class MissionStatus : int32_t { Completed = 0, ShipLost = 1, Failed = 2 };

// What the battle screen asks of the application.
class AppLink {
public:
    // The settings, the current pilot and the sound.
    virtual SceneContext GetSceneContext() = 0;
    virtual const KeyTables& GetKeys() const = 0;
    // The one that the menu has prepared.
    virtual SKMission& GetMission() = 0;
    virtual std::string_view GetPlayerShipName() const = 0;

    // Levels run from 0 to GameSettings::MaxLevel.
    virtual void SetSoundVolume(int32_t level) = 0;
    virtual void SetMusicVolume(int32_t level) = 0;

    // Books the end of the mission into the current pilot, and saves.
    virtual void AddMissionResult(MissionStatus status) = 0;
    virtual void SaveAndQuit() = 0;

    // These two leave the battle screen, and so destroy its mission.
    virtual void ReturnToMenu() = 0;
    virtual void RestartBattle() = 0;

protected:
    ~AppLink() = default;
};

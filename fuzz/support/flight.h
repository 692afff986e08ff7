#pragma once

#include "engine/sound/sound_manager.h"
#include "game/mission.h"
#include "game/pilot.h"
#include "game/scene.h"
#include "tests/support/recording_battle.h"

// A scene with a small view and no screen, which is many times faster than the whole game.
class Flight {
public:
    Flight();

    // False if the mission has no ship for the player.
    bool Start(std::string_view missionFile);
    // The player turns, fires every weapon and asks for a jump.
    void Fly(int32_t ticks);
    void Draw();

    GameSettings settings;
    SKPilot pilot;
    CSoundManager sound;
    uint32_t scriptRandomState = 0;
    RecordingBattle battle;
    SKMission mission{Difficulty::Normal};
    SKScene scene{{settings, pilot, sound, scriptRandomState}, &battle};
};

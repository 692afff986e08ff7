#pragma once

#include "game/difficulty.h"

#include <cstddef>
#include <cstdint>
#include <string>

// A pilot's profile. The application owns the pilots and saves their careers with the settings.
struct SKPilot {
    static constexpr size_t MaxNameLength = 15;
    static constexpr int32_t MaxProgress = 15;

    // Zeroes the time and the six counters of the current mission.
    void ResetMissionCounters()
    {
        MissionTime = MissionLaserShots = MissionMissilesLaunched = 0;
        MissionLaserHits = MissionMissileHits = MissionLaserKills = MissionMissileKills = 0;
    }

    bool HasNewBestScore() const { return static_cast<uint32_t>(MissionScore) > static_cast<uint32_t>(BestScore); }

    std::string Name;
    int32_t Progress = 0;  // index of the next campaign mission
    ::Difficulty Difficulty = ::Difficulty::Easy;
    int32_t MissionsPlayed = 0;
    int32_t MissionsCompleted = 0;  // campaign missions that ended with status 0
    int32_t Status2Count = 0;
    int32_t ShipsLost = 0;    // campaign missions that ended with status 1
    int32_t PlayingTime = 0;  // seconds
    int32_t LaserShots = 0;
    int32_t MissilesLaunched = 0;
    int32_t LaserHits = 0;
    int32_t MissileHits = 0;
    int32_t LaserKills = 0;
    int32_t MissileKills = 0;
    int32_t BestScore = 0;

    // The rest is not saved.
    int32_t MissionRestarts = 0;
    int32_t MissionTime = 0;  // seconds
    int32_t MissionLaserShots = 0;
    int32_t MissionMissilesLaunched = 0;
    int32_t MissionLaserHits = 0;
    int32_t MissionMissileHits = 0;
    int32_t MissionLaserKills = 0;
    int32_t MissionMissileKills = 0;
    int32_t TotalScore = 0;
    int32_t MissionScore = 0;
    int32_t Lives = 0;
};

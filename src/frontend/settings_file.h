#pragma once

#include "engine/base/ptr_array.h"
#include "game/key_tables.h"
#include "game/pilot.h"
#include "game/settings.h"

#include <cstdint>

// All that gamesettings.ini keeps from one run to the next.
struct SavedState {
    static constexpr int32_t MinPilotCount = 4;

    GameSettings Settings;
    KeyTables Keys;
    PtrArray<SKPilot> Pilots;
    int32_t ActPilot = 0;       // always an index of Pilots
    bool FirstRun = true;       // is saved as false
    bool MayOverwrite = false;  // the file on disk is known to hold no other pilots than these
};

// What the file lacks keeps its default, and what is out of range is brought into it. Without a file that means
// everything. There are at least MinPilotCount pilots.
SavedState ReadSettingsFile();

// After a failure, which is told to the debug output, the old file is still whole. One that could not be read, that
// holds no pilot or whose list of pilots broke off, is kept beside the new one as gamesettings.ini.1.
void WriteSettingsFile(SavedState& state);

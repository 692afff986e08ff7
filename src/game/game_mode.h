#pragma once

#include <cstdint>

// Why a mission is flown. The menu enters the battle screen with one of these.
enum GameMode : int32_t { MODE_NONE = 0, MODE_CAMPAIGN = 1, MODE_REPLAY = 2, MODE_SURVIVAL = 3 };

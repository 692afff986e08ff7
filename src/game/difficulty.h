#pragma once

#include <cstdint>

// The numbers are saved with the pilot, told to scripts, and scale the enemies' values.
enum class Difficulty : int32_t { Easy = 0, Normal = 1, Hard = 2 };

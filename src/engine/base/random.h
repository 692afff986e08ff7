#pragma once

#include <cstdint>

// The game's own generator. Dust, jitter and cooldowns are tuned to its 15 bits.

constexpr int32_t RandMax = 0x7FFF;

void SeedRand(uint32_t seed);

// 0 to RandMax. Draw one number a statement: compilers evaluate operands and arguments in different orders.
int32_t Rand();

#pragma once

#include <cstdint>

// The game's own generator. Dust, jitter and cooldowns are tuned to its 15 bits.

constexpr int32_t RandMax = 0x7FFF;

// One step of the generator, for whoever keeps a sequence of their own.
constexpr int32_t NextRandom(uint32_t& state)
{
    state = state * 214013 + 2531011;
    return static_cast<int32_t>(state >> 16) & RandMax;
}

void SeedRand(uint32_t seed);

// 0 to RandMax. Draw one number a statement: compilers evaluate operands and arguments in different orders.
int32_t Rand();

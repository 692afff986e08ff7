#include "engine/base/random.h"

namespace {

uint32_t state = 1;

}  // namespace

void SeedRand(uint32_t seed)
{
    state = seed;
}

int32_t Rand()
{
    state = state * 214013 + 2531011;
    return static_cast<int32_t>(state >> 16) & RandMax;
}

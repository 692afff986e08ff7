/*
 * Keeps the one generator state behind SeedRand and Rand, starting at 1.
 */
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
    return NextRandom(state);
}

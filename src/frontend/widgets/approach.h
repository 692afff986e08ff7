#pragma once

#include <algorithm>
#include <cstdint>

// One step toward a goal, and no further than that. A step that would never arrive, and so lock the menu, arrives at
// once.
constexpr int32_t Approach(int32_t from, int32_t goal, int32_t step)
{
    return step > 0 ? from + std::clamp(goal - from, -step, step) : goal;
}

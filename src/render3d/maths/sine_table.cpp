/*
 * Computes the sine table at compile time, so static initialisers elsewhere can read it in any
 * order.
 */
#include "render3d/maths/sine_table.h"

#include "engine/base/constant_sine.h"

constinit const std::array<int32_t, FullTurn> SineTable = [] {
    std::array<int32_t, FullTurn> table{};
    for (int32_t angle = 0; angle < FullTurn; ++angle)
        table[angle] = static_cast<int32_t>(ConstantSine(angle, FullTurn) * MatrixOne);
    return table;
}();

/*
 * Fills both square root tables at compile time with a bit-by-bit integer root, so no
 * floating-point rounding enters an entry.
 */
#include "engine/base/fixed_sqrt.h"

namespace {

constexpr uint32_t WholeSqrt(uint32_t n)
{
    uint32_t root = 0;
    // From bit 15 down, the trial root stays below 65536 and its square fits in 32 bits.
    for (uint32_t bit = 1 << 15; bit != 0; bit >>= 1)
        root |= (root | bit) * (root | bit) <= n ? bit : 0;
    return root;
}

template <typename Entry>
constexpr std::array<Entry, SqrtTableSize> RootsOf(uint32_t first, uint32_t step)
{
    std::array<Entry, SqrtTableSize> table{};
    for (uint32_t i = 0; i < table.size(); ++i)
        table[i] = static_cast<Entry>(WholeSqrt(first + i * step));
    return table;
}

}  // namespace

constinit const std::array<int32_t, SqrtTableSize> SqrtTable = RootsOf<int32_t>(0, 1 << 20);
constinit const std::array<uint16_t, SqrtTableSize> FastSqrtTable = RootsOf<uint16_t>(1 << 15, 1 << 16);

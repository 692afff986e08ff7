#pragma once

#include "plugins/script/conversion.h"
#include "plugins/script/vm_value.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>

// How many variables there are of each type.
class VarCounts {
public:
    uint16_t& operator[](VMType type) { return counts[static_cast<size_t>(type)]; }
    uint16_t operator[](VMType type) const { return counts[static_cast<size_t>(type)]; }
    size_t Total() const;

private:
    std::array<uint16_t, VMTypeCount> counts{};
};

// A module's globals or a call's locals. A variable is addressed by its type and its position among those of that
// type, and an array is a run of positions. Variables start at zero and never change their type.
class CVarBlock {
public:
    void Allocate(const VarCounts& counts);
    // Leaves strings, dates and binaries as they are.
    void Zero();

    // A variable that doesn't exist is a run error.
    VMValue& At(VMType type, int32_t position)
    {
        const auto index = static_cast<size_t>(type);
        if (index >= VMTypeCount || static_cast<uint32_t>(position) >= runs[index].size())
            FailToFind(type, position);
        return runs[index][position];
    }

private:
    void ZeroAll(VMType type);
    [[noreturn]] static void FailToFind(VMType type, int32_t position);

    std::array<std::span<VMValue>, VMTypeCount> runs;  // the variables of each type
    std::unique_ptr<VMValue[]> variables;
};

// Converts the value in place to a variable's type, and stores a copy of it there.
inline void ConvertRtoL(CVarBlock& block, VMType type, VMValue& value, int32_t position)
{
    ConvertValue(value, type, "Rval->Lval");
    block.At(type, position) = value;
}

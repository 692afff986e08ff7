/*
 * Keeps a block's variables in one array, cut into a run for each type, so that a lookup needs
 * just a type and a position. Allocate lays out the runs before any lookup can succeed, and
 * FailToFind picks the run error for one that fails.
 */
#include "plugins/script/var_block.h"

#include "plugins/script/script_error.h"

#include <numeric>
#include <string>

size_t VarCounts::Total() const
{
    return std::accumulate(counts.begin(), counts.end(), size_t{0});
}

void CVarBlock::Allocate(const VarCounts& counts)
{
    variables = std::make_unique<VMValue[]>(counts.Total());
    VMValue* first = variables.get();
    for (size_t index = 0; index < VMTypeCount; ++index) {
        const auto type = static_cast<VMType>(index);
        runs[index] = {first, counts[type]};
        first += counts[type];
        // Gives the slots their type, as new values start out as long.
        ZeroAll(type);
    }
}

void CVarBlock::Zero()
{
    for (const VMType type : {VMType::Long, VMType::Float, VMType::Char, VMType::Resource})
        ZeroAll(type);
}

void CVarBlock::ZeroAll(VMType type)
{
    for (VMValue& variable : runs[static_cast<size_t>(type)])
        variable = VMValue(type);
}

void CVarBlock::FailToFind(VMType type, int32_t position)
{
    // This test comes first because TypeName would read past its table for an unknown type.
    if (!HasStorage(type))
        RunError("Invalid Lvalue");
    if (position < 0)
        RunError("ConvertRtoL: AlulInedexeles");
    RunError("tulindex (" + std::string(TypeName(type)) + ")");
}

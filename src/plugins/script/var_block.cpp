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
    variables.clear();
    variables.reserve(counts.Total());
    for (size_t index = 0; index < VMTypeCount; ++index) {
        const auto type = static_cast<VMType>(index);
        runs[index] = {static_cast<uint32_t>(variables.size()), counts[type]};
        for (uint32_t position = 0; position < counts[type]; ++position)
            variables.emplace_back(type);
    }
}

void CVarBlock::Zero()
{
    for (VMValue& variable : variables) {
        const VMType type = variable.Type();
        if (type != VMType::String && type != VMType::Date && type != VMType::Binary)
            variable = VMValue(type);
    }
}

void CVarBlock::FailToFind(VMType type, int32_t position)
{
    if (!HasStorage(type))
        RunError("Invalid Lvalue");
    if (position < 0)
        RunError("ConvertRtoL: AlulInedexeles");
    RunError("tulindex (" + std::string(TypeName(type)) + ")");
}

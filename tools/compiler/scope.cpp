/*
 * Records what names stand for and gives each variable its slot, with separate numbering for each
 * type.
 */
#include "tools/compiler/scope.h"

#include <fmt/core.h>

namespace {

// Most instructions take a slot as a signed 16-bit number.
constexpr int MaxVariablesOfAType = 0x8000;

}  // namespace

// Only this scope is checked, so a name from an outer scope may be reused and is then hidden.
void Scope::Define(const Token& name, Symbol symbol)
{
    if (!symbols.emplace(name.text, std::move(symbol)).second)
        name.Fail(fmt::format("'{}' is already defined", name.text));
}

VarAddress Scope::DefineVariable(const Token& name, VMType type, std::optional<int> arraySize)
{
    if (!HasStorage(type))
        name.Fail(fmt::format("a variable cannot be {}", TypeName(type)));

    // The count so far is the first free slot: with 5 taken, an array of 10 gets slots 5 to 14 and
    // the next variable gets 15.
    const VarAddress address{IsGlobal() ? VarScope::Global : VarScope::Local, type, counts[type]};
    // Subtracting avoids the overflow that adding a huge array size could cause. From slot 32760,
    // 8 elements still fit and 9 do not.
    if (arraySize.value_or(1) > MaxVariablesOfAType - address.slot)
        name.Fail(fmt::format("too many {} variables", TypeName(type)));
    counts[type] += arraySize.value_or(1);
    Define(name, Variable{address, arraySize});
    return address;
}

const Symbol& Scope::Find(const Token& name) const
{
    for (const Scope* scope = this; scope; scope = scope->outer) {
        if (const auto found = scope->symbols.find(name.text); found != scope->symbols.end())
            return found->second;
    }
    name.Fail(fmt::format("'{}' is not defined", name.text));
}

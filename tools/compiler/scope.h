#pragma once

#include "tools/compiler/expression.h"
#include "tools/formats/module_writer.h"

#include <map>
#include <string>
#include <variant>
#include <vector>

struct Variable {
    VarAddress address;
    std::optional<int> arraySize;
};

struct Signature {
    int slot;
    VMType returnType;
    std::vector<VMType> parameters;
};

// What a name stands for. A constant is the expression that it was defined as.
using Symbol = std::variant<Variable, Signature, Expression>;

// The names of a module, a function or a block. They hide those of the scopes around it.
class Scope {
public:
    // A module's scope, or a function's within it. Its variables are added to `counts`.
    Scope(const Scope* outer, VariableCounts& counts) : outer(outer), counts(counts) {}

    // A block's, whose variables are counted with its function's.
    Scope Inner() const { return Scope(this, counts); }

    bool IsGlobal() const { return !outer; }

    void Define(const Token& name, Symbol symbol);
    VarAddress DefineVariable(const Token& name, VMType type, std::optional<int> arraySize = std::nullopt);
    const Symbol& Find(const Token& name) const;

private:
    const Scope* outer;
    VariableCounts& counts;
    std::map<std::string, Symbol> symbols;
};

#pragma once

#include "engine/base/memory.h"
#include "plugins/script/var_block.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ByteReader;
class VMachine;
struct VMApiEntry;

// A function of a module: script code, or an external one that is bound to a host function.
struct CFunction {
    std::string name;
    VMType returnType = VMType::Void;
    std::vector<VMType> parameters;
    const VMApiEntry* api = nullptr;  // null for a script function
    VarCounts locals;                 // the parameters come first among those of their type
    std::vector<uint8_t> code;
};

// One compiled file, owned by the machine that loaded it. Loading checks all but the instructions, which are checked
// as they run.
class CModule : public Pooled {
public:
    CModule(VMachine& machine, int32_t index, std::string_view name);

    // Also loads the imported modules and links the external functions.
    void LoadPCode(std::string_view fileName);

    int32_t Index() const { return index; }
    // The name in the file's header, or the name that was asked for until the header is read.
    const std::string& Name() const { return name; }
    const VarCounts& Globals() const { return globals; }

    const std::vector<CFunction>& Functions() const { return functions; }
    std::optional<int32_t> FindFunction(std::string_view functionName) const;

    // A slot or ordinal that names nothing is a run error. Ordinal 0 is the module itself.
    const CFunction& Function(int32_t slot) const;
    const CModule& Import(int32_t ordinal) const;

private:
    void LoadImports(ByteReader& header, std::string_view fileName);
    void LoadFunction(ByteReader& header, std::string_view fileName);

    VMachine& machine;
    int32_t index;  // in the machine's list
    std::string name;
    VarCounts globals;
    std::vector<const CModule*> imports;
    std::vector<CFunction> functions;
};

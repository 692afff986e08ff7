/*
 * Loads a compiled module file and answers lookups of its functions and imports. LoadPCode reads
 * the header strictly in file order: name, imports, globals, then function records, whose code
 * blocks are fetched from elsewhere in the file. ByteReader remembers a failed read or
 * requirement, so several fields are read in a row and RequireSound then stops the load before
 * they are relied on. Imports are loaded through the machine while the importing module is itself
 * still loading.
 */
#include "plugins/script/module.h"

#include "engine/base/byte_reader.h"
#include "plugins/script/clexec.h"
#include "plugins/script/module_format.h"

namespace {

void RequireSound(const ByteReader& reader, std::string_view fileName)
{
    if (reader.Failed())
        Panic("CModule::LoadPCode", "Damaged module: " + std::string(fileName), "clexec", __LINE__);
}

// The text must be shorter than its field, which leaves room for the terminator: a field of 24
// holds at most 23 characters.
std::string_view ReadName(ByteReader& reader, size_t fieldSize)
{
    const std::string_view name = reader.Text(fieldSize);
    reader.Require(name.size() < fieldSize);
    return name;
}

VarCounts ReadVariables(ByteReader& reader)
{
    VarCounts counts;
    // The test for failure ends the loop when the data runs out before EndOfVariables.
    for (uint8_t code = reader.U8(); code != EndOfVariables && !reader.Failed(); code = reader.U8()) {
        const auto type = static_cast<VMType>(code);
        // Read even for a type that is then skipped, so that the next pair starts at the right
        // byte. If a type occurs twice, its last count holds.
        const uint16_t count = reader.U16();
        if (HasStorage(type))
            counts[type] = count;
        else
            RunLog.Print("LoadPCode: bad variable definition(skipped)\n");
    }
    return counts;
}

std::vector<uint8_t> ReadHeaderBlock(VMachine& machine, std::string_view fileName)
{
    const std::vector<uint8_t> bytes = machine.ReadRange(fileName, 0, ModulePrologueSize);
    ByteReader prologue(bytes);
    if (prologue.Text(ModuleMagic.size()) != ModuleMagic)
        Panic("CModule::LoadPCode", "Bad QuaV file format", "clexec", 77);
    prologue.Skip(2);
    if (prologue.U16() != ModuleVersion)
        Panic("CModule::LoadPCode", "Bad Quav Version major != 2.4", "clexec", 81);

    const uint32_t headerEnd = prologue.U32();
    // Without this, an end below 12 would make the subtraction below wrap round to a huge size. An
    // end of 112 gives 100 bytes, read from offset 12.
    prologue.Require(headerEnd >= ModulePrologueSize);
    RequireSound(prologue, fileName);
    return machine.ReadRange(fileName, ModulePrologueSize, headerEnd - ModulePrologueSize);
}

// Parameters live in the first locals of their type, so each needs one. With two long locals, a
// third long parameter finds taken at 2, equal to the count, and fails. HasStorage is asked first,
// as only such types have a count.
bool ParametersHaveLocals(const CFunction& function)
{
    VarCounts taken;
    for (const VMType type : function.parameters) {
        if (!HasStorage(type) || taken[type]++ == function.locals[type])
            return false;
    }
    return true;
}

void ReadCodeBlock(CFunction& function, std::span<const uint8_t> bytes, std::string_view fileName)
{
    ByteReader block(bytes);
    function.locals = ReadVariables(block);
    const auto code = block.Bytes(block.U32());
    // Copied, because the bytes belong to a buffer that lasts only as long as the load of this
    // function.
    function.code.assign(code.begin(), code.end());
    block.Require(ParametersHaveLocals(function));
    RequireSound(block, fileName);
}

}  // namespace

CModule::CModule(VMachine& machine, int32_t index, std::string_view name) : machine(machine), index(index), name(name)
{}

void CModule::LoadPCode(std::string_view fileName)
{
    const std::vector<uint8_t> bytes = ReadHeaderBlock(machine, fileName);
    ByteReader header(bytes);
    name = ReadName(header, ModuleNameSize);
    LoadImports(header, fileName);
    if (header.U16() != 0)
        Panic("LoadPCode", "ipc not supp", "clexec", 100);
    if (header.U16() != 0)
        Panic("LoadPCode", "rpc not supp", "clexec", 104);

    globals = ReadVariables(header);
    const uint16_t functionCount = header.U16();
    // Checks the count against the 16 bytes that the shortest record takes, before the list is
    // sized by it.
    header.RequireRecords(functionCount, SmallestFunctionRecordSize);
    RequireSound(header, fileName);
    // Sized up front because records may name their slots in any order. Each record must fill a
    // slot that is still empty, so as many records as slots leave none unfilled.
    functions.resize(functionCount);
    for (size_t i = 0; i < functions.size(); ++i)
        LoadFunction(header, fileName);
}

void CModule::LoadImports(ByteReader& header, std::string_view fileName)
{
    const size_t count = header.U16();
    while (imports.size() < count) {
        const size_t ordinal = header.U16();
        const std::string_view importName = ReadName(header, ImportNameSize);
        RequireSound(header, fileName);
        // Ordinals must run 1, 2, 3 without gaps, since Import uses them as positions in the list.
        if (ordinal != imports.size() + 1)
            Panic("CModule::LoadPCode", "Import Table Bad", "clexec", 94);
        imports.push_back(&machine.LoadModule(importName));
    }
}

void CModule::LoadFunction(ByteReader& header, std::string_view fileName)
{
    CFunction function;
    const size_t slot = header.U16();
    const size_t nameLength = header.U8();
    function.name = header.Text(nameLength);
    const bool isExternal = header.U8() == ExternalFunctionKind;
    // Held in 64 bits, so that adding the padding and slack further down cannot overflow a 32-bit
    // offset or size.
    const uint64_t codeOffset = header.U32();
    const uint64_t codeSize = header.U32();
    function.returnType = static_cast<VMType>(header.U8());
    for (const uint8_t type : header.Bytes(header.U16()))
        function.parameters.push_back(static_cast<VMType>(type));

    header.Require(!function.name.empty() && nameLength <= MaxFunctionNameLength);
    // An empty name marks a slot as free, which is why a function without a name is refused just
    // above. The same slot twice is an error.
    header.Require(slot < functions.size() && functions[slot].name.empty());
    RequireSound(header, fileName);

    if (isExternal) {
        function.api = &machine.LinkApi(function.name);
    } else {
        // Skips the two unused bytes and reads beyond the stated size: offset 1000 and size 50
        // give 150 bytes from 1002.
        const auto block = machine.ReadRange(fileName, codeOffset + CodeBlockPadding, codeSize + CodeBlockSlack);
        ReadCodeBlock(function, block, fileName);
    }
    functions[slot] = std::move(function);
}

std::optional<int32_t> CModule::FindFunction(std::string_view functionName) const
{
    // A linear search for the exact name. If two functions share it, the lower slot wins.
    for (size_t slot = 0; slot < functions.size(); ++slot) {
        if (functions[slot].name == functionName)
            return static_cast<int32_t>(slot);
    }
    return std::nullopt;
}

const CFunction& CModule::Function(int32_t slot) const
{
    // The cast makes a negative slot huge, so one test covers both ends.
    if (static_cast<size_t>(slot) >= functions.size())
        RunError("Function index out of range");
    return functions[slot];
}

const CModule& CModule::Import(int32_t ordinal) const
{
    // Compares with > because ordinals start at 1: with two imports, 0 to 2 are valid and 3 is an
    // error. Negative ordinals become huge and fail too.
    if (static_cast<size_t>(ordinal) > imports.size())
        RunError("Module index out of range");
    return ordinal == 0 ? *this : *imports[ordinal - 1];
}

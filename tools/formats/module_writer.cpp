/*
 * Lays out a script module: a prologue, a header with the names, imports, globals and function
 * table, then the code blocks in the table's order. Header and WriteModule both call CodeBlock,
 * the one for the sizes and the other for the bytes, which keeps the offsets in step with the
 * code.
 */
#include "tools/formats/module_writer.h"

#include "plugins/script/module_format.h"

namespace {

void WriteName(ByteWriter& out, std::string_view name, size_t fieldSize)
{
    // The field's last byte is kept for the zero, so a name has at most fieldSize - 1 characters.
    out.Text(name, fieldSize - 1).U8(0);
}

void WriteVariables(ByteWriter& out, const VariableCounts& counts)
{
    for (const auto& [type, count] : counts)
        out.U8(static_cast<uint8_t>(type)).U16(count);
    out.U8(EndOfVariables);
}

Bytes CodeBlock(const ModuleFunction& function)
{
    ByteWriter out;
    if (!function.isExternal) {
        WriteVariables(out.Zeros(CodeBlockPadding), function.locals);
        out.U32(function.code.size()).Append(function.code);
    }
    return out.Result();
}

Bytes Header(const ModuleContents& module, size_t codeOffset)
{
    ByteWriter out;
    WriteName(out, module.name, ModuleNameSize);
    out.U16(module.imports.size());
    for (size_t i = 0; i < module.imports.size(); ++i)
        WriteName(out.U16(i + 1), module.imports[i], ImportNameSize);
    out.U16(0).U16(0);
    WriteVariables(out, module.globals);

    out.U16(module.functions.size());
    int slot = 0;
    for (const ModuleFunction& function : module.functions) {
        const size_t codeSize = CodeBlock(function).size();
        out.U16(slot++).U8(function.name.size()).Text(function.name);
        out.U8(function.isExternal ? ExternalFunctionKind : 0).U32(codeOffset).U32(codeSize);
        out.U8(static_cast<uint8_t>(function.returnType)).U16(function.parameters.size());
        for (const VMType type : function.parameters)
            out.U8(static_cast<uint8_t>(type));
        // An external function's block is empty and doesn't move the offset: blocks of 30, 0 and
        // 50 bytes after a header that ends at 200 start at 200, 230 and 230.
        codeOffset += codeSize;
    }
    return out.Result();
}

}  // namespace

Bytes WriteModule(const ModuleContents& module)
{
    // The header holds offsets that depend on its size, but its size doesn't depend on them.
    const size_t headerEnd = ModulePrologueSize + Header(module, 0).size();

    ByteWriter out;
    // ModulePrologueSize has to equal the bytes written here before the header, or every code
    // offset is wrong.
    out.Text(ModuleMagic).U16(0).U16(ModuleVersion).U32(headerEnd).Append(Header(module, headerEnd));
    for (const ModuleFunction& function : module.functions)
        out.Append(CodeBlock(function));
    return out.Result();
}

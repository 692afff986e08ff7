#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// The layout of a module file, little-endian and unaligned:
//
//     prologue   magic, 2 unused bytes, 16-bit version, 32-bit offset of the header's end
//     header     module name
//                16-bit count of imports; for each a 16-bit ordinal from 1 and its name
//                16-bit counts of inter-process and of remote entries, both 0
//                global variables
//                16-bit count of functions; for each a 16-bit slot, a name after its length byte, a kind byte,
//                    32-bit offset and size of its code block, the return type, a 16-bit count of parameters and
//                    their types
//     code blocks  2 unused bytes, local variables, 32-bit length, instructions
//
// A list of variables is pairs of a type byte and a 16-bit count, ended by EndOfVariables.

constexpr std::string_view ModuleMagic = "QuAV";
constexpr uint16_t ModuleVersion = 0x0204;
constexpr size_t ModulePrologueSize = 12;
constexpr size_t ModuleNameSize = 24;  // with the terminator
constexpr size_t ImportNameSize = 20;  // with the terminator
constexpr size_t MaxFunctionNameLength = 31;
// A slot, a name of one character after its length byte, the kind, the code's offset and size, the return type and the
// count of parameters.
constexpr size_t SmallestFunctionRecordSize = 2 + 1 + 1 + 1 + 4 + 4 + 1 + 2;
constexpr uint8_t ExternalFunctionKind = 1;
constexpr uint8_t EndOfVariables = 0xFF;
constexpr size_t CodeBlockPadding = 2;
constexpr size_t CodeBlockSlack = 100;  // how far a code block may run past its stated size

#pragma once

#include <cstdint>

// The instruction set. Beside each opcode stand its operands, which are little-endian and unaligned, and its effect
// on the stack. A `var` is a descriptor byte (VarScope and VMType) and a 16-bit slot; an `offset` has 16 bits and
// counts from its own first byte.
enum class Opcode : uint8_t {
    PushConst = 'C',    // type, payload            -> value
    PushLong = 0xC0,    // 4 bytes                  -> long
    PushFloat = 0xC1,   // 8 bytes                  -> float
    PushChar = 0xC4,    // 1 byte                   -> char
    PushByte = 0xC8,    // 1 byte                   -> long
    PushString = 'S',   // text, NUL                -> string
    PushFunc = 'F',     // function, import         -> long
    PushVar = 'V',      // var                      -> value
    PushElement = 'I',  // var                      index -> value
    XChar = 'U',        // marker, var              [index] key -> value
    Store = 's',        // [KeyMarker] marker, var  value [index] [key] -> value
    Inc = '}',          // var
    Dec = '{',          // var
    Cast = 'K',         // type                     value -> value
    Clear = 'z',        //                          all that the call has pushed ->

    // value -> value
    Not = '!',
    Neg = '~',

    // left right -> value
    Add = '+',
    Sub = '-',
    Mul = '*',
    Div = '/',
    Mod = '%',
    And = '&',
    Or = '|',
    Xor = '^',
    Shl = 'b',
    Shr = 'j',

    // left right -> char
    Less = '<',
    Greater = '>',
    LessEqual = 'k',
    GreaterEqual = 'n',
    Equal = 'e',
    NotEqual = 'x',
    LAnd = 'A',
    LOr = 'O',

    Goto = 'g',       // offset
    If = 'i',         // unused byte, forward offset         condition ->                   jumps when false
    Case = 'B',       // offset                              selector value -> selector     jumps when different
    CaseRange = 'd',  // offset                              selector low high -> selector  jumps when outside
    Call = 'c',       // function                            arguments -> [result]
    Return = 'r',     //                                     [result] -> [result]
    Thread = 'T',     // SpawnMarker, unused byte, function  arguments -> arguments long
};

// The top two bits of a variable's descriptor byte. The others are its type.
enum class VarScope : uint8_t { Global = 0x00, Local = 0x40 };
constexpr uint8_t VarScopeMask = 0xC0;

constexpr uint8_t KeyMarker = 'U';    // the store is into a subscript of the variable
constexpr uint8_t IndexMarker = 'I';  // the variable is an array; any other marker says that it is not
constexpr uint8_t SpawnMarker = 'b';

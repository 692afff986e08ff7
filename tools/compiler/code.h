#pragma once

#include "plugins/script/opcode.h"
#include "plugins/script/vm_type.h"
#include "tools/formats/byte_writer.h"

#include <vector>

// Where a variable lives: the operand of the instructions that name it.
struct VarAddress {
    VarScope scope;
    VMType type;
    int slot;
};

enum class LoopExit { Break, Continue };

// A run of instructions. Jumps are relative, so runs are compiled apart and joined in any order; only those of `break`
// and `continue` stay open until their loop is made.
class Code {
public:
    // The reach of a jump.
    static constexpr size_t MaxSize = 0x7FFF;

    static Code PushLong(int32_t number);
    static Code PushFloat(double number);
    static Code PushChar(int8_t character);
    static Code PushString(std::string_view text);
    // 0, or an empty text.
    static Code PushZero(VMType type);

    static Code Branch(const Code& condition, const Code& whenTrue, const Code& whenFalse);
    static Code Loop(const Code& condition, const Code& body, const Code& step);
    static Code Leave(LoopExit exit);

    Code& Add(const Code& more);
    Code& Add(Opcode opcode) { return AddByte(static_cast<uint8_t>(opcode)); }
    Code& Add(VarAddress address);
    Code& AddByte(uint8_t byte);
    Code& AddCast(VMType type) { return Add(Opcode::Cast).AddByte(static_cast<uint8_t>(type)); }
    Code& AddCall(int slot) { return Add(Opcode::Call).AddWord(slot); }

    const Bytes& Result() const { return bytes; }

private:
    struct OpenJump {
        LoopExit exit;
        size_t offsetAt;
    };

    static Code Instruction(Opcode opcode, const ByteWriter& operands);

    Code& AddWord(int word);
    // These return where the jump's offset stands, for Aim.
    size_t AddGoto();
    size_t AddJumpIfFalse();
    void Aim(size_t offsetAt, size_t target);

    Bytes bytes;
    std::vector<OpenJump> openJumps;
};

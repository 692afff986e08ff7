/*
 * Makes the script machine's instructions as bytes and joins them into branches and loops. A
 * forward jump is first written with an offset of 0, and Aim fills it in once the code up to its
 * target has been added. Words are stored low byte first.
 */
#include "tools/compiler/code.h"

Code Code::PushLong(int32_t number)
{
    // Numbers from -128 to 127 take the short form: 100 is pushed as a byte, 200 as a long.
    if (number == static_cast<int8_t>(number))
        return Instruction(Opcode::PushByte, ByteWriter().U8(number));
    return Instruction(Opcode::PushLong, ByteWriter().U32(number));
}

Code Code::PushFloat(double number)
{
    return Instruction(Opcode::PushFloat, ByteWriter().F64(number));
}

Code Code::PushChar(int8_t character)
{
    return Instruction(Opcode::PushChar, ByteWriter().U8(character));
}

Code Code::PushString(std::string_view text)
{
    return Instruction(Opcode::PushString, ByteWriter().Text(text).U8(0));
}

Code Code::PushZero(VMType type)
{
    return type == VMType::String ? PushString("") : PushLong(0);
}

Code Code::Branch(const Code& condition, const Code& whenTrue, const Code& whenFalse)
{
    Code code = condition;
    size_t skip = code.AddJumpIfFalse();
    code.Add(whenTrue);
    // The jump over `whenFalse` is added before `skip` is aimed, so that a false condition lands
    // behind it. Without a second part, no such jump is needed.
    if (!whenFalse.bytes.empty()) {
        const size_t toEnd = code.AddGoto();
        code.Aim(skip, code.bytes.size());
        code.Add(whenFalse);
        skip = toEnd;
    }
    code.Aim(skip, code.bytes.size());
    return code;
}

Code Code::Loop(const Code& condition, const Code& body, const Code& step)
{
    Code code = condition;
    const size_t toEnd = code.AddJumpIfFalse();
    const size_t stepStart = code.Add(body).bytes.size();
    // Goes back to offset 0, where the condition starts.
    code.Aim(code.Add(step).AddGoto(), 0);

    const size_t end = code.bytes.size();
    code.Aim(toEnd, end);
    // Inner loops have already closed their own jumps, so those still open belong to this loop.
    for (const OpenJump& jump : code.openJumps)
        code.Aim(jump.offsetAt, jump.exit == LoopExit::Break ? end : stepStart);
    code.openJumps.clear();
    return code;
}

Code Code::Leave(LoopExit exit)
{
    Code code;
    code.openJumps.push_back({exit, code.AddGoto()});
    return code;
}

Code& Code::Add(const Code& more)
{
    // Must come before the bytes are joined, while `bytes.size()` is still where `more` will
    // start.
    for (const OpenJump& jump : more.openJumps)
        openJumps.push_back({jump.exit, bytes.size() + jump.offsetAt});
    bytes.insert(bytes.end(), more.bytes.begin(), more.bytes.end());
    return *this;
}

Code& Code::Add(VarAddress address)
{
    return AddByte(static_cast<uint8_t>(address.scope) | static_cast<uint8_t>(address.type)).AddWord(address.slot);
}

Code& Code::AddByte(uint8_t byte)
{
    bytes.push_back(byte);
    return *this;
}

Code Code::Instruction(Opcode opcode, const ByteWriter& operands)
{
    Code code;
    code.bytes = ByteWriter().U8(static_cast<uint8_t>(opcode)).Append(operands.Result()).Result();
    return code;
}

Code& Code::AddWord(int word)
{
    return AddByte(static_cast<uint8_t>(word)).AddByte(static_cast<uint8_t>(word >> 8));
}

size_t Code::AddGoto()
{
    return Add(Opcode::Goto).AddWord(0).bytes.size() - 2;
}

size_t Code::AddJumpIfFalse()
{
    return Add(Opcode::If).AddByte(0).AddWord(0).bytes.size() - 2;
}

void Code::Aim(size_t offsetAt, size_t target)
{
    // Counted from the offset's own place. A jump back wraps round, and its low 16 bits are the
    // negative number: from 10 to 0 gives -10, stored as F6 FF.
    const size_t offset = target - offsetAt;
    bytes[offsetAt] = static_cast<uint8_t>(offset);
    bytes[offsetAt + 1] = static_cast<uint8_t>(offset >> 8);
}

/*
 * Runs a script thread's bytecode. RunInstructions asks the thread for its running frame, and
 * RunFrame reads an opcode byte from that frame's code, maps it through OpcodeMap to a row of
 * InstructionTable and runs the handler there. Operands are read by the handlers themselves, so
 * the next opcode is taken from wherever the last handler left the read position. Values pass from
 * one handler to the next over frame.stack.
 */
#include "plugins/script/instrs.h"

#include "plugins/script/instrs_operators.h"
#include "plugins/script/instrs_variables.h"
#include "plugins/script/module.h"
#include "plugins/script/opcode.h"
#include "plugins/script/thread.h"

#include <array>
#include <bit>
#include <iterator>

namespace {

void I_Illegal(CFrame& /*frame*/)
{
    RunError("Illegal Instruction");
}

void I_PushLong(CFrame& frame)
{
    frame.stack.Push(VMValue::Long(frame.code.Read<int32_t>()));
}

void I_PushByte(CFrame& frame)
{
    // The byte is signed and widens to a long, so 0xFF pushes -1.
    frame.stack.Push(VMValue::Long(frame.code.Read<int8_t>()));
}

void I_PushChar(CFrame& frame)
{
    frame.stack.Push(VMValue::Char(frame.code.Read<int8_t>()));
}

void I_PushFloat(CFrame& frame)
{
    frame.stack.Push(VMValue::Float(std::bit_cast<double>(frame.code.Read<uint64_t>())));
}

void I_PushString(CFrame& frame)
{
    frame.stack.Push(VMValue::String(frame.code.ReadText()));
}

// Reads the type from the code and lets the handler of the matching short form read the payload. A
// date, which has no opcode of its own, is read here as four bytes. A string is refused, as
// PushString is the way to push one.
void I_PushConst(CFrame& frame)
{
    switch (static_cast<VMType>(frame.code.Read<uint8_t>())) {
    case VMType::Long: return I_PushLong(frame);
    case VMType::Float: return I_PushFloat(frame);
    case VMType::Char: return I_PushChar(frame);
    case VMType::Date: return frame.stack.Push(VMValue(VMType::Date, frame.code.Read<int32_t>()));
    default: RunError("Constant of a type that has none");
    }
}

void I_PushFunc(CFrame& frame)
{
    // The slot precedes the import ordinal in the code, so it is read in a statement of its own.
    // The long packs the slot with the module's index, not with the ordinal: slot 5 of the module
    // with index 2 gives 0x20005.
    const int32_t slot = frame.code.Read<int16_t>();
    const CModule& module = frame.thread.Module().Import(frame.code.Read<int16_t>());
    frame.stack.Push(VMValue::Long(module.Index() * 0x10000 + slot));
}

void I_Cast(CFrame& frame)
{
    ConvertValue(frame.stack.Top(), static_cast<VMType>(frame.code.Read<uint8_t>()), "error in type casting");
}

void I_Clear(CFrame& frame)
{
    frame.stack.DropTo(frame.stackBase);
}

void I_Goto(CFrame& frame)
{
    // The offset is signed and counts from its own first byte: 2 leads to the next instruction,
    // and -1 back to this very opcode.
    frame.code.JumpIf<int16_t>(true);
}

// A string or a date has no truth value: it is an error here, not false.
bool IsTrue(const VMValue& condition)
{
    switch (condition.Type()) {
    case VMType::Long:
    case VMType::Char:
    case VMType::Binary:
    case VMType::Resource: return condition.Word() != 0;
    case VMType::Float: return condition.Real() != 0;
    default: RunError("Not logical var used in If");
    }
}

void I_If(CFrame& frame)
{
    // Unused, but it must be read to reach the offset. That is unsigned, so an If can only jump
    // forward.
    frame.code.Read<uint8_t>();
    frame.code.JumpIf<uint16_t>(!IsTrue(frame.stack.Pop()));
}

void I_Call(CFrame& frame)
{
    frame.thread.Call(frame.code.Read<int16_t>());
}

void I_Return(CFrame& frame)
{
    if (frame.function.returnType == VMType::Void) {
        I_Clear(frame);
    } else {
        // The result is moved out and converted before I_Clear drops the slot it came from, and
        // pushed once the stack is back at stackBase.
        VMValue result = std::move(frame.stack.Pop());
        ConvertValue(result, frame.function.returnType, "Casting return value");
        I_Clear(frame);
        frame.stack.Push(std::move(result));
    }
    // Must come last, as the frame may be gone afterwards.
    frame.thread.PopFrame();
}

void I_Thread(CFrame& frame)
{
    if (frame.code.Read<uint8_t>() != SpawnMarker)
        return;
    frame.code.Read<uint8_t>();
    const uint32_t id = frame.thread.Spawn(frame.code.Read<uint16_t>());
    frame.stack.Push(VMValue::Long(static_cast<int32_t>(id)));
}

struct Instruction {
    Opcode code;
    void (*execute)(CFrame& frame);
};

// The first row must stay I_Illegal, because OpcodeMap sends unknown bytes there. The other rows
// may stand in any order, but their numbers must fit into a uint8_t.
constexpr Instruction InstructionTable[] = {
    {Opcode{}, I_Illegal},
    {Opcode::Not, I_Not},
    {Opcode::Mod, I_Mod},
    {Opcode::And, I_And},
    {Opcode::Mul, I_Mul},
    {Opcode::Add, PFunction_IAdd},
    {Opcode::Sub, PFunction_ISub},
    {Opcode::Div, I_Div},
    {Opcode::Less, I_Less},
    {Opcode::Greater, I_Greater},
    {Opcode::PushConst, I_PushConst},
    {Opcode::PushString, I_PushString},
    {Opcode::PushVar, I_PushVar},
    {Opcode::Xor, I_Xor},
    {Opcode::Call, I_Call},
    {Opcode::Equal, I_Equal},
    {Opcode::LessEqual, I_LessEqual},
    {Opcode::GreaterEqual, I_GreaterEqual},
    {Opcode::NotEqual, I_NotEqual},
    {Opcode::Clear, I_Clear},
    {Opcode::Or, I_Or},
    {Opcode::Return, I_Return},
    {Opcode::If, I_If},
    {Opcode::Goto, I_Goto},
    {Opcode::Store, I_Store},
    {Opcode::PushElement, I_PushElement},
    {Opcode::XChar, I_XChar},
    {Opcode::Thread, I_Thread},
    {Opcode::PushFunc, I_PushFunc},
    {Opcode::Neg, I_Neg},
    {Opcode::LAnd, LAnd},
    {Opcode::LOr, LOr},
    {Opcode::Shr, Shr},
    {Opcode::Shl, Shl},
    {Opcode::Cast, I_Cast},
    {Opcode::Case, I_Case},
    {Opcode::CaseRange, I_CaseRange},
    {Opcode::Inc, I_Inc},
    {Opcode::Dec, I_Dec},
    {Opcode::PushLong, I_PushLong},
    {Opcode::PushFloat, I_PushFloat},
    {Opcode::PushChar, I_PushChar},
    {Opcode::PushByte, I_PushByte},
};

// The row of InstructionTable for each byte. Those that are no opcode get the first.
constexpr auto OpcodeMap = [] {
    // Starts zero-filled, which is what sends unclaimed bytes to row 0. For example, '+' is 43 and
    // Add stands in row 5, so map[43] is 5. If two rows had the same opcode, the later one would
    // win.
    std::array<uint8_t, 256> map{};
    for (size_t row = 0; row < std::size(InstructionTable); ++row)
        map[static_cast<uint8_t>(InstructionTable[row].code)] = static_cast<uint8_t>(row);
    return map;
}();

// InstructionTable[row].execute(frame), spelled so that the handlers can be inlined: a call costs more than most of
// them do.
template <size_t... Row>
void Execute(CFrame& frame, size_t row, std::index_sequence<Row...>)
{
    (void)((row == Row && (InstructionTable[Row].execute(frame), true)) || ...);
}

// Up to an instruction after which another frame may be running, and this one gone.
void RunFrame(CFrame& frame)
{
    for (;;) {
#ifdef FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION
        // One budget serves all frames and threads. It starts at 0, so it must be set before a
        // run, or the first instruction already fails.
        if (--InstructionsLeft < 0)
            RunError("Out of instructions");
#endif
        const auto opcode = static_cast<Opcode>(frame.code.Read<uint8_t>());
        Execute(frame, OpcodeMap[static_cast<uint8_t>(opcode)],
                std::make_index_sequence<std::size(InstructionTable)>());
        // Tests the local copy of the opcode, since `frame` may no longer exist at this point.
        if (opcode == Opcode::Call || opcode == Opcode::Return || opcode == Opcode::Thread)
            return;
    }
}

}  // namespace

// Asks for the frame anew each time RunFrame comes back, so control follows a call into its callee
// and a return into its caller. A null frame ends the run.
[[gnu::flatten]] void RunInstructions(CThread& thread)
{
    while (CFrame* frame = thread.RunningFrame())
        RunFrame(*frame);
}

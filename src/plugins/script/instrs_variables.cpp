/*
 * Reads and writes script variables, array elements, characters of strings and properties of
 * resources. ReadVar turns operand bytes into a VarOperand, which names a place in the frame's
 * globals or locals that the handlers then look up or store to. Keys and indexes come from the
 * stack, the key above the index, and must be popped in that order. A stored value stays on the
 * stack as the result of the assignment, so that a = b = 3 can go on using it.
 */
#include "plugins/script/instrs_variables.h"

#include "plugins/script/clexec.h"
#include "plugins/script/opcode.h"
#include "plugins/script/script_resource.h"
#include "plugins/script/thread.h"

#include <algorithm>
#include <string>

namespace {

// A store past a string's end pads it with spaces, but no further than this.
constexpr size_t MaxPaddedLength = 0x10000;

// A place that is not looked up yet. Type and position come from the code unchecked, and
// StoreSubscript may look the position up under another type.
struct VarOperand {
    CVarBlock& block;
    VMType type;
    int32_t position;

    VMValue& Variable() const { return block.At(type, position); }
};

// Stores take the slot as unsigned, and all other instructions as signed.
template <typename Slot = int16_t>
VarOperand ReadVar(CFrame& frame, int32_t index = 0)
{
    // The top two bits give the scope and the rest the type: 0x45 is a local of type 5, while 0x80
    // and 0xC0 are errors. An array's elements take consecutive slots, so slot 3 with index 2 is
    // position 5.
    const auto [descriptor, slot] = frame.code.ReadPair<uint8_t, Slot>();
    const auto scope = static_cast<VarScope>(descriptor & VarScopeMask);
    if (scope != VarScope::Global && scope != VarScope::Local)
        RunError("bad var block definition");
    return {scope == VarScope::Global ? frame.globals : frame.locals, static_cast<VMType>(descriptor & ~VarScopeMask),
            slot + index};
}

int32_t PopLong(CFrame& frame, const char* message)
{
    VMValue& value = frame.stack.Pop();
    ConvertValue(value, VMType::Long, message);
    return value.Word();
}

int16_t PopIndexToRead(CFrame& frame)
{
    // Only the low 16 bits of the index count, so 65537 reads element 1. ReadStoreTarget uses the
    // whole long.
    return static_cast<int16_t>(PopLong(frame, "Array or string index is non convertable to long(rval)"));
}

VarOperand ReadStoreTarget(CFrame& frame, uint8_t marker)
{
    // An index is on the stack only if the marker says so. Popping it also brings the value to be
    // stored to the top.
    const int32_t index = marker == IndexMarker ? PopLong(frame, "Array index is non convertable to long(lval)") : 0;
    return ReadVar<uint16_t>(frame, index);
}

size_t StringPosition(VMValue& key, size_t highest)
{
    ConvertValue(key, VMType::Long, "Bad index in (string)[ ]");
    // A negative key turns into a huge unsigned number, so this one test refuses it as well.
    // `highest` itself is allowed.
    if (static_cast<size_t>(key.Word()) > highest)
        RunError("String position out of range");
    return key.Word();
}

// The terminator can be read too: it is how a script finds the end.
VMValue ReadCharacter(std::string_view text, VMValue& key)
{
    const size_t position = StringPosition(key, text.size());
    return VMValue::Char(static_cast<int8_t>(position < text.size() ? text[position] : 0));
}

void StoreCharacter(VMValue& variable, VMValue& key, VMValue& value)
{
    std::string text(variable.Text());
    // A key may point past the end, up to the padding limit or the text's own length if that is
    // greater.
    const size_t position = StringPosition(key, std::max(text.size(), MaxPaddedLength));
    ConvertValue(value, VMType::Char, "(string)[ ]= can't convert to char");
    if (!variable.OwnsText())
        RunError("Empty string in lval");

    // Never shortens the text. Storing 'x' at position 4 of "ab" pads positions 2 and 3 and gives
    // "ab  x".
    text.resize(std::max(text.size(), position + 1), ' ');
    text[position] = static_cast<char>(value.Word());
    variable = VMValue::String(text);
}

// Null stands for a missing context, an empty handle and a handle that no longer leads to a
// resource, so callers need one test for all three.
ScriptResource* Resolve(ScriptContext* context, ResourceHandle handle)
{
    return context && handle != ResourceHandle::None ? context->ResolveResource(handle) : nullptr;
}

VMValue ReadProperty(ScriptContext* context, ResourceHandle handle, const VMValue& key)
{
    // Resolve would give null for this too; testing it first only gives it a message of its own.
    if (handle == ResourceHandle::None)
        Panic("I_XCHAR", "ArrayResource NULL", "instrs", 1127);
    ScriptResource* resource = Resolve(context, handle);
    if (!resource)
        Panic("I_XCHAR", "ArrayResource invalid (id!=RES_ID)", "instrs", 1132);

    VMValue value;
    if (!resource->ScriptGetProperty(*context, value, key))
        RunError("I_XChar R[] operator not supported by resource");
    return value;
}

void StoreProperty(ScriptContext* context, ResourceHandle handle, const VMValue& key, const VMValue& value)
{
    ScriptResource* resource = Resolve(context, handle);
    if (!resource)
        RunError("I_Store: Tried to write into null or invalid resource");
    if (!resource->ScriptSetProperty(*context, key, value))
        RunError("I_Store: Resource does not have W[] operator");
}

void StoreSubscript(CFrame& frame)
{
    // The stack holds value, index if any, and key, with the key on top. It is moved out of its
    // slot before the index is popped.
    VMValue key = std::move(frame.stack.Pop());
    const VarOperand target = ReadStoreTarget(frame, frame.code.Read<uint8_t>());
    // Any type that is no object is taken for a string, and the position is looked up among the
    // strings. The value is left on the stack, for a string after its conversion to a char.
    if (RefersToObject(target.type))
        StoreProperty(frame.thread.Machine().Context(), target.Variable().Handle(), key, frame.stack.Top());
    else
        StoreCharacter(target.block.At(VMType::String, target.position), key, frame.stack.Top());
}

void StepVariable(CFrame& frame, int32_t step)
{
    VMValue& variable = ReadVar(frame).Variable();
    // Goes by the type of the stored value, not by the descriptor. A char wraps, so 127 + 1
    // becomes -128.
    switch (variable.Type()) {
    case VMType::Long: variable.SetWord(variable.Word() + step); break;
    case VMType::Char: variable.SetWord(static_cast<int8_t>(variable.Word() + step)); break;
    case VMType::Float: variable = VMValue::Float(variable.Real() + step); break;
    default: RunError("Variable can't be incremented");
    }
}

}  // namespace

void I_PushVar(CFrame& frame)
{
    frame.stack.Push(ReadVar(frame).Variable());
}

void I_PushElement(CFrame& frame)
{
    // Popped in a statement of its own, so that the index is gone before the element is pushed in
    // its place.
    const int32_t index = PopIndexToRead(frame);
    frame.stack.Push(ReadVar(frame, index).Variable());
}

void I_XChar(CFrame& frame)
{
    VMValue key = std::move(frame.stack.Pop());
    // The marker precedes the variable's bytes and tells whether an index lies below the key that
    // was just popped.
    const int32_t index = frame.code.Read<uint8_t>() == IndexMarker ? PopIndexToRead(frame) : 0;
    const VMValue& variable = ReadVar(frame, index).Variable();
    if (variable.Type() == VMType::String)
        frame.stack.Push(ReadCharacter(variable.Text(), key));
    else if (RefersToObject(variable.Type()))
        frame.stack.Push(ReadProperty(frame.thread.Machine().Context(), variable.Handle(), key));
}

void I_Store(CFrame& frame)
{
    const auto marker = frame.code.Read<uint8_t>();
    // KeyMarker is followed by a second marker for the array index, which StoreSubscript reads
    // itself.
    if (marker == KeyMarker)
        return StoreSubscript(frame);

    const VarOperand target = ReadStoreTarget(frame, marker);
    ConvertRtoL(target.block, target.type, frame.stack.Top(), target.position);
}

void I_Inc(CFrame& frame)
{
    StepVariable(frame, 1);
}

void I_Dec(CFrame& frame)
{
    StepVariable(frame, -1);
}

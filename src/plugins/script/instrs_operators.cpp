/*
 * Computes with, compares and branches on the values at the top of a frame's stack. A binary
 * handler views its two values through Operands, converts or checks their types, and writes the
 * result over the left one, so the stack shrinks by one. Calculate, CalculateWithLongs, Shift,
 * CombineTruths and Compare hold the type rules and take the operator as a function object, so
 * that a handler mainly picks one of them, an operator and its error messages. The case handlers
 * instead leave the selector in place and only decide on a jump.
 */
#include "plugins/script/instrs_operators.h"

#include "plugins/script/thread.h"

#include <algorithm>
#include <compare>
#include <functional>
#include <string>

namespace {

// The two topmost values. The right one is popped, and the left one stays to be replaced by the result.
struct Operands {
    // Pop has to run before Top, or both would see the same value. Members are initialized in the
    // order of their declaration, so `right` must stay declared before `left`.
    explicit Operands(CFrame& frame) : right(frame.stack.Pop()), left(frame.stack.Top()) {}

    // Refers to a slot that is already popped, so it must be used before anything is pushed.
    // Structured bindings go by this order too, hence `[right, left]` throughout.
    VMValue& right;
    VMValue& left;
};

// Only whole numbers are checked for a zero divisor. A float divided by zero follows the
// floating-point rules and gives an infinity or NaN. Whole quotients are cut towards zero: -7 / 2
// is -3.
struct Divide {
    double operator()(double left, double right) const { return left / right; }
    int32_t operator()(int32_t left, int32_t right) const
    {
        if (right == 0)
            RunError("Division by zero");
        // The processor would trap on the lowest `long` divided by -1.
        return right == -1 ? -left : left / right;
    }
};

int32_t Remainder(int32_t left, int32_t right)
{
    if (right == 0)
        RunError("Remainder by zero");
    // Every number is divisible by -1, so 0 is exact, and the processor is spared the same trap as
    // in Divide. Otherwise the result has the sign of the left operand: -7 % 3 is -1.
    return right == -1 ? 0 : left % right;
}

// False when the type is not a number's.
template <typename Operation>
bool Calculate(Operands operands, VMType type, Operation operate)
{
    // Both operands must already have the given type, as they are read with the same accessor.
    // Chars are computed as 32-bit words and then cut to 8 bits: 100 + 100 is 200, which is stored
    // as -56.
    auto& [right, left] = operands;
    if (type == VMType::Long) [[likely]]
        left.SetWord(operate(left.Word(), right.Word()));
    else if (type == VMType::Float)
        left = VMValue::Float(operate(left.Real(), right.Real()));
    else if (type == VMType::Char)
        left.SetWord(static_cast<int8_t>(operate(left.Word(), right.Word())));
    else
        return false;
    return true;
}

void AddOtherThanNumbers(Operands operands, VMType type)
{
    if (type == VMType::Date)
        Panic("PFunction_IAdd", "Date addition not supported", "instrs", 293);
    if (type != VMType::String)
        RunError("void added");
    // The joined text is built in a string of its own before it replaces the left value, whose
    // text it is read from.
    operands.left = VMValue::String(std::string(operands.left.Text()).append(operands.right.Text()));
}

template <typename Operation>
void CalculateWithLongs(CFrame& frame, const char* message, Operation operate)
{
    // Both sides become longs whatever they were, so the result is a long even for two chars.
    auto [right, left] = Operands(frame);
    ConvertValue(left, VMType::Long, message);
    ConvertValue(right, VMType::Long, message);
    left.SetWord(operate(left.Word(), right.Word()));
}

template <typename Operation>
void Shift(CFrame& frame, const char* badCount, const char* badValue, Operation shift)
{
    auto [right, left] = Operands(frame);
    ConvertValue(right, VMType::Long, badCount);
    if (!IsInteger(left.Type()))
        RunError(badValue);

    // Only the low byte of the count matters, and anything above 32 acts as 32: 256 shifts by 0,
    // and -1 becomes 255 and then 32. A shift by 32 is well defined on the 64-bit value. Cut to 32
    // bits, it leaves 0 on the left shift, and 0 or -1 by the sign on the right shift.
    const int count = std::min(right.Word() & 0xFF, 32);
    const int64_t shifted = shift(int64_t{left.Word()}, count);
    // The left value was not converted, so a char stays a char: 1 shifted left by 7 is 128, stored
    // as -128.
    left.SetWord(left.Type() == VMType::Char ? static_cast<int8_t>(shifted) : static_cast<int32_t>(shifted));
}

template <typename Operation>
void CombineTruths(CFrame& frame, const char* badRight, const char* badLeft, Operation combine)
{
    // Both values were computed before this instruction, so nothing is skipped when one side alone
    // would settle the result. As both become chars, the result is a char of 0 or 1.
    auto [right, left] = Operands(frame);
    ConvertValue(right, VMType::Char, badRight);
    ConvertValue(left, VMType::Char, badLeft);
    left.SetWord(combine(left.Word(), right.Word()));
}

// The ordering is partial because of floats: with a NaN it is unordered, which makes != hold and
// the other five relations fail. Strings compare byte by byte, so "10" comes before "9".
std::partial_ordering Order(const VMValue& left, const VMValue& right, VMType type)
{
    switch (type) {
    case VMType::Long:
    case VMType::Char:
    case VMType::Resource: return left.Word() <=> right.Word();
    case VMType::Binary: return left.Handle() <=> right.Handle();
    case VMType::Float: return left.Real() <=> right.Real();
    case VMType::String: return left.Text() <=> right.Text();
    case VMType::Date: return CompareDates(left.Word(), right.Word());
    default: RunError("void related");
    }
}

// Objects can be told apart, but not put in order.
enum class Objects { Refused, Compared };

template <typename Relation>
void Compare(CFrame& frame, const char* message, Objects objects, Relation holds)
{
    auto [right, left] = Operands(frame);
    const VMType type = PromoteOperands(left, right, message);
    if (objects == Objects::Refused && RefersToObject(type))
        RunError("void related");
    // Longs skip the switch in Order. They yield a strong ordering and Order a partial one, which
    // is why the relations are generic lambdas.
    left = VMValue::Char(type == VMType::Long ? holds(left.Word() <=> right.Word()) : holds(Order(left, right, type)));
}

// Converts the case value to the selector's type instead of promoting both. The selector stays
// unchanged for the cases that follow.
std::partial_ordering OrderAgainstCase(const VMValue& selector, VMValue& caseValue)
{
    ConvertValue(caseValue, selector.Type(), "error in type casting in caseif");
    return Order(selector, caseValue, selector.Type());
}

}  // namespace

void I_Not(CFrame& frame)
{
    // Integers and objects are tested by their word as they stand; the rest must first convert to
    // a long. A zero word gives 1 and any other gives 0.
    VMValue& value = frame.stack.Top();
    if (!IsInteger(value.Type()) && !RefersToObject(value.Type()))
        ConvertValue(value, VMType::Long, "I_Not");
    value.SetWord(value.Word() == 0);
}

void I_Neg(CFrame& frame)
{
    VMValue& value = frame.stack.Top();
    if (!IsInteger(value.Type()))
        RunError("Neg(~) Operator used on a non integer");
    // This is the bitwise complement, not a change of sign: 5 becomes -6. A char needs no cutting,
    // since the complement of -128..127 stays within that range.
    value.SetWord(~value.Word());
}

void PFunction_IAdd(CFrame& frame)
{
    const Operands operands(frame);
    const VMType type = PromoteOperands(operands.left, operands.right, "Instruction Add");
    if (!Calculate(operands, type, std::plus()))
        AddOtherThanNumbers(operands, type);
}

void PFunction_ISub(CFrame& frame)
{
    const Operands operands(frame);
    const VMType type = PromoteOperands(operands.left, operands.right, "Instruction Sub");
    if (Calculate(operands, type, std::minus()))
        return;
    if (type == VMType::Date)
        Panic("PFunction_ISub", "Date addition not supported", "instrs", 320);
    RunError(type == VMType::String ? "string substaction" : "void substracted");
}

void I_Mul(CFrame& frame)
{
    // Chars wrap here too: 100 * 3 is 300, which is stored as 44.
    const Operands operands(frame);
    if (!Calculate(operands, PromoteArith(operands.left, operands.right, "I_Mul"), std::multiplies()))
        RunError("Bad Variables for mul");
}

void I_Div(CFrame& frame)
{
    const Operands operands(frame);
    if (!Calculate(operands, PromoteArith(operands.left, operands.right, "I_Div"), Divide()))
        RunError("Bad Variables for div");
}

void I_Mod(CFrame& frame)
{
    CalculateWithLongs(frame, "I_Mod", Remainder);
}

void I_And(CFrame& frame)
{
    CalculateWithLongs(frame, "I_And", std::bit_and());
}

void I_Or(CFrame& frame)
{
    CalculateWithLongs(frame, "I_Or", std::bit_or());
}

void I_Xor(CFrame& frame)
{
    CalculateWithLongs(frame, "I_Xor", std::bit_xor());
}

void Shl(CFrame& frame)
{
    Shift(frame, "Instruction Shl(right)", "Instruction Shl left is not integer",
          [](int64_t value, int count) { return value << count; });
}

void Shr(CFrame& frame)
{
    Shift(frame, "Instruction Shr(right)", "Instruction Shr left is not integer",
          [](int64_t value, int count) { return value >> count; });
}

void LAnd(CFrame& frame)
{
    CombineTruths(frame, "Instruction LAnd(left)", "Instruction LAnd(right)", std::logical_and());
}

void LOr(CFrame& frame)
{
    CombineTruths(frame, "Instruction LOr(left)", "Instruction LOr(right)", std::logical_or());
}

// NOLINTBEGIN(modernize-use-nullptr): an ordering is compared with 0
void I_Less(CFrame& frame)
{
    Compare(frame, "Instruction <", Objects::Refused, [](auto order) { return order < 0; });
}

void I_Greater(CFrame& frame)
{
    Compare(frame, "Instruction >", Objects::Refused, [](auto order) { return order > 0; });
}

void I_LessEqual(CFrame& frame)
{
    Compare(frame, "Instruction <=", Objects::Refused, [](auto order) { return order <= 0; });
}

void I_GreaterEqual(CFrame& frame)
{
    Compare(frame, "Instruction >=", Objects::Refused, [](auto order) { return order >= 0; });
}

void I_Equal(CFrame& frame)
{
    Compare(frame, "Instruction ==", Objects::Compared, [](auto order) { return order == 0; });
}

void I_NotEqual(CFrame& frame)
{
    Compare(frame, "Instruction !=", Objects::Compared, [](auto order) { return order != 0; });
}

void I_Case(CFrame& frame)
{
    auto [value, selector] = Operands(frame);
    // Jumps to the next test when the values differ, and a NaN differs from everything. Only the
    // case value is popped.
    frame.code.JumpIf<int16_t>(OrderAgainstCase(selector, value) != 0);
}

void I_CaseRange(CFrame& frame)
{
    // The bounds were pushed low first, so high comes off before Operands takes low and the
    // selector.
    VMValue& high = frame.stack.Pop();
    auto [low, selector] = Operands(frame);
    // Both bounds belong to the range: for 1 to 5, a selector of 5 stays and 6 jumps. They are
    // compared in separate statements, so high is converted, and can fail to convert, even when
    // low has already ruled the selector out.
    const bool reachesLow = OrderAgainstCase(selector, low) >= 0;
    const bool withinHigh = OrderAgainstCase(selector, high) <= 0;
    frame.code.JumpIf<int16_t>(!(reachesLow && withinHigh));
}
// NOLINTEND(modernize-use-nullptr)

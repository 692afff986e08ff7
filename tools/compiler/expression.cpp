/*
 * Builds typed expressions for the parser: each carries its code, type and purity, and where it
 * applies a known number or the place it was loaded from. Operators check their operands' types
 * first and then join the operands' code. Assignments reuse the place kept by Load to write back
 * to the same variable. Purity passes upwards as the highest of the parts, which is how a compound
 * assignment notices a subscript with effects.
 */
#include "tools/compiler/expression.h"

#include <fmt/core.h>

#include <algorithm>

namespace {

// How the result's type follows from the operands: their common type, always a long, the left
// one's type, or a `char` that holds a truth value.
enum class Yields { CommonType, Long, LeftType, Truth };

struct BinaryOperator {
    std::string_view symbol;
    int precedence;
    Opcode opcode;
    bool (*accepts)(VMType);
    Yields yields;
};

// A string is left out, so it cannot stand as a condition or beside `&&`.
constexpr bool CanBeTested(VMType type)
{
    return IsNumber(type) || type == VMType::Resource;
}

// A higher precedence binds tighter. Assignments are absent on purpose: IsAssignment relies on
// their precedence being 0.
constexpr BinaryOperator BinaryOperators[] = {
    {"*", 10, Opcode::Mul, IsNumber, Yields::CommonType},
    {"/", 10, Opcode::Div, IsNumber, Yields::CommonType},
    {"%", 10, Opcode::Mod, IsInteger, Yields::Long},
    {"+", 9, Opcode::Add, IsNumberOrText, Yields::CommonType},
    {"-", 9, Opcode::Sub, IsNumber, Yields::CommonType},
    {"<<", 8, Opcode::Shl, IsInteger, Yields::LeftType},
    {">>", 8, Opcode::Shr, IsInteger, Yields::LeftType},
    {"<", 7, Opcode::Less, IsNumberOrText, Yields::Truth},
    {">", 7, Opcode::Greater, IsNumberOrText, Yields::Truth},
    {"<=", 7, Opcode::LessEqual, IsNumberOrText, Yields::Truth},
    {">=", 7, Opcode::GreaterEqual, IsNumberOrText, Yields::Truth},
    {"==", 6, Opcode::Equal, HasStorage, Yields::Truth},
    {"!=", 6, Opcode::NotEqual, HasStorage, Yields::Truth},
    {"&", 5, Opcode::And, IsInteger, Yields::Long},
    {"^", 4, Opcode::Xor, IsInteger, Yields::Long},
    {"|", 3, Opcode::Or, IsInteger, Yields::Long},
    {"&&", 2, Opcode::LAnd, CanBeTested, Yields::Truth},
    {"||", 1, Opcode::LOr, CanBeTested, Yields::Truth},
};

const BinaryOperator* FindOperator(std::string_view symbol)
{
    const auto* found = std::ranges::find(BinaryOperators, symbol, &BinaryOperator::symbol);
    return found != std::end(BinaryOperators) ? found : nullptr;
}

// An operand of type Any passes, because its real type is not known while compiling.
void RequireOperand(bool (*accepts)(VMType), const Expression& operand, const Token& at)
{
    if (operand.type != VMType::Any && !accepts(operand.type))
        at.Fail(fmt::format("'{}' cannot take a {}", at.text, TypeName(operand.type)));
}

void RequireConversion(VMType from, VMType to, const Token& at)
{
    if (from == VMType::Void)
        at.Fail("a void function has no value");
    if (from != VMType::Any && !CanConvert(from, to))
        at.Fail(fmt::format("a {} cannot become a {}", TypeName(from), TypeName(to)));
}

VMType ResultType(Yields yields, VMType left, VMType right)
{
    switch (yields) {
    case Yields::CommonType: return CommonType(left, right);
    case Yields::Long: return VMType::Long;
    case Yields::LeftType: return left;
    default: return VMType::Char;
    }
}

// The machine's own logical instructions need both operands, and see only the low byte of each.
Code ShortCircuit(Opcode opcode, const Code& left, const Code& right)
{
    // Reduces the right side to 1 or 0 by a jump, so the result is a truth value whatever the
    // operand's type. For `a && b` the right side is skipped when `a` is false, for `a || b` when
    // it is true.
    const Code rightTruth = Code::Branch(right, Code::PushChar(1), Code::PushChar(0));
    if (opcode == Opcode::LAnd)
        return Code::Branch(left, rightTruth, Code::PushChar(0));
    return Code::Branch(left, Code::PushChar(1), rightTruth);
}

Expression Combine(std::string_view symbol, const Expression& left, const Expression& right, const Token& at)
{
    // The symbol must be in the table, since the pointer is not tested.
    const BinaryOperator& operation = *FindOperator(symbol);
    const bool isLogical = operation.opcode == Opcode::LAnd || operation.opcode == Opcode::LOr;
    for (const Expression* operand : {&left, &right}) {
        RequireOperand(operation.accepts, *operand, at);
        // Logical operators test each side by itself, so a number may stand beside a resource;
        // other operators need a common type.
        if (!isLogical)
            RequireConversion(operand->type, CommonType(left.type, right.type), at);
    }
    return {isLogical ? ShortCircuit(operation.opcode, left.code, right.code)
                      : Code(left.code).Add(right.code).Add(operation.opcode),
            ResultType(operation.yields, left.type, right.type), std::max(left.purity, right.purity)};
}

VMType TypeOf(const Place& place)
{
    if (!place.key)
        return place.variable.type;
    // A key on a string picks one character; on anything else it names a property, whose type is
    // unknown here.
    return place.variable.type == VMType::String ? VMType::Char : VMType::Any;
}

Code PushSubscripts(const Place& place)
{
    // The index goes before the key, and both Load and Store depend on this order.
    return place.index.value_or(Code()).Add(place.key.value_or(Code()));
}

uint8_t MarkerOf(const Place& place)
{
    return place.index ? IndexMarker : 0;
}

Expression Store(const Expression& target, const Expression& value, const Token& at)
{
    if (!target.place)
        at.Fail(fmt::format("'{}' needs a variable", at.text));

    const Place& place = *target.place;
    // The value is pushed first and the subscripts above it. After the opcode come the key marker,
    // if there is a key, then the index marker or 0, then the variable's address.
    Code code = ValueFor(target.type, value, at).Add(PushSubscripts(place)).Add(Opcode::Store);
    if (place.key)
        code.AddByte(KeyMarker);
    return {code.AddByte(MarkerOf(place)).Add(place.variable), target.type, Purity::HasEffects};
}

Expression Update(std::string_view symbol, const Expression& target, const Expression& operand, const Token& at)
{
    // Update puts the target's code in twice, once to read and once to store, so `a[i++] += 1`
    // would move `i` two steps. A target with no place goes on to Store, which reports it.
    if (target.place && target.purity == Purity::HasEffects)
        at.Fail(fmt::format("'{}' would evaluate this subscript twice: put it in a variable", at.text));
    return Store(target, Combine(symbol, target, operand, at), at);
}

}  // namespace

Expression LongLiteral(int32_t number)
{
    // Keeps the number beside the code, so that Unary can negate it while compiling.
    return {Code::PushLong(number), VMType::Long, Purity::Constant, number};
}

Expression Load(const Place& place, Purity purity)
{
    Code code = PushSubscripts(place);
    if (place.key)
        code.Add(Opcode::XChar).AddByte(MarkerOf(place));
    else
        code.Add(place.index ? Opcode::PushElement : Opcode::PushVar);
    // Reading a variable is never constant, even when its subscripts are. The place is kept so
    // that the expression can be assigned to.
    return {code.Add(place.variable), TypeOf(place), std::max(purity, Purity::ReadsVariables), std::nullopt, place};
}

Code ValueFor(VMType type, const Expression& value, const Token& at)
{
    RequireConversion(value.type, type, at);
    // Such a conversion may be allowed in itself, and Cast accepts it; only doing it silently is
    // refused.
    if (value.type == VMType::String && IsNumber(type))
        at.Fail(fmt::format("a string becomes a {} only by a cast", TypeName(type)));

    // An object's properties take no `char`, which is what a comparison yields.
    Code code = value.code;
    return type == VMType::Any && value.type == VMType::Char ? code.AddCast(VMType::Long) : code;
}

Code Condition(const Expression& value, const Token& at)
{
    RequireOperand(CanBeTested, value, at);
    return value.code;
}

Expression Cast(VMType type, const Expression& value, const Token& at)
{
    RequireConversion(value.type, type, at);
    if (type == value.type)
        return {value.code, type, value.purity, value.number};
    return {Code(value.code).AddCast(type), type, value.purity};
}

Expression Choose(const Expression& condition, const Expression& whenTrue, const Expression& whenFalse, const Token& at)
{
    // Both choices are cast to one type, so that the code after the branch finds the same type
    // whichever ran.
    const VMType type = CommonType(whenTrue.type, whenFalse.type);
    return {Code::Branch(Condition(condition, at), Cast(type, whenTrue, at).code, Cast(type, whenFalse, at).code), type,
            std::max({condition.purity, whenTrue.purity, whenFalse.purity})};
}

// Returns 0 for a token that is no binary operator; the lowest real precedence is 1.
int Precedence(const Token& token)
{
    const BinaryOperator* operation = token.kind == TokenKind::Symbol ? FindOperator(token.text) : nullptr;
    return operation ? operation->precedence : 0;
}

Expression Unary(const Token& operation, const Expression& operand)
{
    // Made from a branch, so it accepts whatever can be a condition and yields 1 or 0 as a `char`.
    if (operation.Is("!"))
        return {Code::Branch(Condition(operand, operation), Code::PushChar(0), Code::PushChar(1)), VMType::Char,
                operand.purity};
    if (operation.Is("~")) {
        RequireOperand(IsInteger, operand, operation);
        return {Code(operand.code).Add(Opcode::Neg), operand.type, operand.purity};
    }
    // `-5` becomes a literal at once; `-x` is compiled as 0 - x and gets the type and checks of a
    // subtraction.
    return operand.number ? LongLiteral(-*operand.number) : Combine("-", LongLiteral(0), operand, operation);
}

Expression Binary(const Token& operation, const Expression& left, const Expression& right)
{
    return Combine(operation.text, left, right, operation);
}

bool IsAssignment(const Token& token)
{
    // `<=` and `==` end in '=' too, but their precedence is above 0; `=` and `+=` are not in the
    // table.
    return token.kind == TokenKind::Symbol && token.text.ends_with('=') && Precedence(token) == 0;
}

Expression Assign(const Token& operation, const Expression& target, const Expression& value)
{
    // `+=` leaves "+", and a plain `=` leaves nothing.
    const std::string symbol = operation.text.substr(0, operation.text.size() - 1);
    return symbol.empty() ? Store(target, value, operation) : Update(symbol, target, value, operation);
}

Expression Step(const Token& operation, Fix fix, const Expression& target)
{
    RequireOperand(IsNumber, target, operation);
    const bool isIncrement = operation.Is("++");
    // A plain variable can be stepped in place. The order decides the value: `++x` steps and then
    // loads, `x++` loads and then steps. `effect` holds the step alone, for use where the value is
    // not wanted.
    if (target.place && !target.place->index && !target.place->key) {
        const Code step = Code().Add(isIncrement ? Opcode::Inc : Opcode::Dec).Add(target.place->variable);
        const Code code = fix == Fix::Pre ? Code(step).Add(target.code) : Code(target.code).Add(step);
        return {.code = code, .type = target.type, .purity = Purity::HasEffects, .effect = step};
    }

    const Expression step = LongLiteral(isIncrement ? 1 : -1);
    const Expression stepped = Update("+", target, step, operation);
    // The store yields the new value, so the old one is found by taking the step off again:
    // `a[0]++` on 5 stores 6 and yields 6 - 1 = 5, while `a[0]--` stores 4 and yields 4 - (-1) =
    // 5.
    return fix == Fix::Pre ? stepped : Combine("-", stepped, step, operation);
}

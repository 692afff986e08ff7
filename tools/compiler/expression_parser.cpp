/*
 * Turns tokens into compiled expressions in one pass, without a syntax tree: once an operator's
 * operands are read, the builders of expression.h combine their code and check the types. Parse
 * handles `?:` and assignment, ParseBinary the other binary operators, ParseUnary prefixes, casts
 * and postfix steps, and ParseValue literals, names and brackets. Bracketed parts, subscripts and
 * arguments start again at Parse. An error throws, so there is no recovery and no partial result.
 */
#include "tools/compiler/expression_parser.h"

#include "tools/compiler/scope.h"
#include "tools/compiler/token_stream.h"

#include <fmt/core.h>

#include <algorithm>

namespace {

bool IsStep(const Token& token)
{
    return token.Is("++") || token.Is("--");
}

Expression TextLiteral(const std::string& text)
{
    return {Code::PushString(text), VMType::String};
}

// A recursive descent, from the operators that bind most loosely to single values.
class ExpressionParser {
public:
    ExpressionParser(TokenStream& tokens, const Scope& scope) : tokens(tokens), scope(scope) {}

    // Both forms call Parse again for what stands on their right, so they group from the right: `a
    // = b = c` is read as `a = (b = c)`.
    Expression Parse()
    {
        Expression left = ParseBinary(1);
        // This reference outlives the Accept or Take below, because the stream hands out
        // references into the file's token list.
        const Token& operation = tokens.Peek();
        if (tokens.Accept("?")) {
            const Expression whenTrue = ParseUpTo(":");
            return Choose(left, whenTrue, Parse(), operation);
        }
        if (IsAssignment(operation)) {
            tokens.Take();
            return Assign(operation, left, Parse());
        }
        return left;
    }

private:
    Expression ParseUpTo(std::string_view closing)
    {
        Expression expression = Parse();
        tokens.Expect(closing);
        return expression;
    }

    // Reads operators of at least the given precedence. The right operand must bind more tightly
    // than the operator before it, so equals group from the left: in `9 - 4 - 2` the inner call
    // returns at the second `-`, and the loop builds `(9 - 4) - 2`. The lowest precedence must be
    // 1 or more, since tokens that are no binary operator have 0 and end the loop.
    Expression ParseBinary(int lowestPrecedence)
    {
        Expression left = ParseUnary();
        while (Precedence(tokens.Peek()) >= lowestPrecedence) {
            const Token& operation = tokens.Take();
            left = Binary(operation, left, ParseBinary(Precedence(operation) + 1));
        }
        return left;
    }

    // Prefixes recurse before they are applied, so the one nearest the operand goes first, and a
    // postfix step comes before them all: `-x++` is `-(x++)`.
    Expression ParseUnary()
    {
        const Token& first = tokens.Peek();
        if (tokens.Accept("-") || tokens.Accept("!") || tokens.Accept("~"))
            return Unary(first, ParseUnary());
        if (tokens.Accept("++") || tokens.Accept("--"))
            return Step(first, Fix::Pre, ParseUnary());
        // An opening bracket may also begin a grouped expression, so the token after it decides
        // before anything is taken.
        if (first.Is("(") && TypeNamedBy(tokens.Peek(1)))
            return ParseCast();

        const Expression operand = ParseValue();
        // ParseVariable has already taken the subscripts that a variable allows, so a bracket left
        // here follows something that cannot have one.
        if (tokens.Peek().Is("["))
            tokens.Peek().Fail("only a string or resource variable takes a subscript");
        return IsStep(tokens.Peek()) ? Step(tokens.Take(), Fix::Post, operand) : operand;
    }

    Expression ParseCast()
    {
        const Token& opening = tokens.Take();
        const VMType type = tokens.ExpectType();
        tokens.Expect(")");
        // The operand is a unary expression, so `(long)a + b` casts `a` alone.
        return Cast(type, ParseUnary(), opening);
    }

    Expression ParseValue()
    {
        if (tokens.Accept("("))
            return ParseUpTo(")");
        if (tokens.Accept("true"))
            return LongLiteral(1);
        if (tokens.Accept("false"))
            return LongLiteral(0);

        switch (tokens.Peek().kind) {
        // The lexer lets hexadecimal go up to 0xFFFFFFFF. Going through uint32_t keeps its bits,
        // so that number becomes -1, whereas a double beyond int32_t's range must not be cast to
        // it directly.
        case TokenKind::Integer: return LongLiteral(static_cast<int32_t>(static_cast<uint32_t>(tokens.Take().number)));
        case TokenKind::Decimal: return {Code::PushFloat(tokens.Take().number), VMType::Float};
        case TokenKind::Character: return {Code::PushChar(static_cast<int8_t>(tokens.Take().number)), VMType::Char};
        case TokenKind::Text: return ParseText();
        case TokenKind::Name: return ParseNamed(tokens.Take());
        default: tokens.FailExpecting("a value");
        }
    }

    // Adjacent texts are joined: `"ab" "cd"` is one string, `abcd`.
    Expression ParseText()
    {
        std::string text;
        while (tokens.Peek().kind == TokenKind::Text)
            text += tokens.Take().text;
        return TextLiteral(text);
    }

    Expression ParseNamed(const Token& name)
    {
        const Symbol& symbol = scope.Find(name);
        if (const auto* variable = std::get_if<Variable>(&symbol))
            return ParseVariable(name, *variable);
        // A function's name without a call stands for the name itself, as a string.
        if (const auto* function = std::get_if<Signature>(&symbol))
            return tokens.Accept("(") ? ParseCall(name, *function) : TextLiteral(name.text);
        return std::get<Expression>(symbol);
    }

    Expression ParseVariable(const Token& name, const Variable& variable)
    {
        Place place{variable.address};
        // Gathers what the subscripts depend on, not the reading of the variable itself, and so
        // stays Constant when there are none.
        Purity purity = Purity::Constant;
        if (variable.arraySize) {
            const Expression index = ParseIndex(name, *variable.arraySize);
            place.index = ValueFor(VMType::Long, index, name);
            purity = index.purity;
        }

        const bool isText = variable.address.type == VMType::String;
        // An array of strings can take two subscripts: in `names[2][0]` the first picks the
        // element and the second goes into that string.
        if ((isText || variable.address.type == VMType::Resource) && tokens.Accept("[")) {
            const Expression key = ParseUpTo("]");
            place.key = ValueFor(isText ? VMType::Long : VMType::Any, key, name);
            purity = std::max(purity, key.purity);
        }
        return Load(place, purity);
    }

    Expression ParseIndex(const Token& name, int arraySize)
    {
        if (!tokens.Accept("["))
            name.Fail(fmt::format("the array '{}' needs an index", name.text));
        Expression index = ParseUpTo("]");
        // Only an index whose number is known can be checked here. For an array of 4, the numbers
        // 0 to 3 pass; others are compiled without this check.
        if (index.number && (*index.number < 0 || *index.number >= arraySize))
            name.Fail(fmt::format("'{}' has no element {}", name.text, *index.number));
        return index;
    }

    // The opening bracket is already taken. Arguments are pushed from left to right, each
    // converted for its parameter, and a call counts as having effects whatever the function does.
    Expression ParseCall(const Token& name, const Signature& function)
    {
        std::vector<Expression> arguments;
        if (!tokens.Peek().Is(")")) {
            do {
                arguments.push_back(Parse());
            } while (tokens.Accept(","));
        }
        tokens.Expect(")");
        if (arguments.size() != function.parameters.size())
            name.Fail(fmt::format("'{}' takes {} argument(s), not {}", name.text, function.parameters.size(),
                                  arguments.size()));

        Code code;
        for (size_t i = 0; i < arguments.size(); ++i)
            code.Add(ValueFor(function.parameters[i], arguments[i], name));
        return {code.AddCall(function.slot), function.returnType, Purity::HasEffects};
    }

    TokenStream& tokens;
    const Scope& scope;
};

}  // namespace

Expression ParseExpression(TokenStream& tokens, const Scope& scope)
{
    return ExpressionParser(tokens, scope).Parse();
}

/*
 * Compiles declarations, statements and function bodies straight to code while reading them.
 * ParseFunctionBody runs a StatementParser over the block; ParseStatement chooses by the first
 * token and recurses for nested statements, while expressions go to ParseExpression. Names are
 * defined as they are met, so a name can be used only after its declaration. Each statement has to
 * leave the stack as it found it, which is why values that nobody needs are followed by a Clear.
 */
#include "tools/compiler/statement_parser.h"

#include "tools/compiler/expression_parser.h"
#include "tools/compiler/scope.h"
#include "tools/compiler/token_stream.h"

#include <fmt/core.h>

namespace {

// Emits no code: the scope keeps the converted expression, and each use of the name gets it from
// there. The name is defined after its value is parsed, so the value cannot refer to it.
void ParseConstant(TokenStream& tokens, Scope& scope, VMType type)
{
    const Token& name = tokens.ExpectName();
    tokens.Expect("=");
    const Expression value = ParseExpression(tokens, scope);
    if (value.purity != Purity::Constant)
        name.Fail(fmt::format("the value of '{}' is not constant", name.text));
    scope.Define(name, Cast(type, value, name));
}

void ParseArray(TokenStream& tokens, Scope& scope, VMType type, const Token& name)
{
    const std::optional<int32_t> size = ParseExpression(tokens, scope).number;
    // An expression without a known number counts as 0 here, and so fails like a size of zero or
    // less.
    if (size.value_or(0) <= 0)
        name.Fail("an array's size is a positive number, or the name of one");
    tokens.Expect("]");
    scope.DefineVariable(name, type, size);
}

Code ParseVariable(TokenStream& tokens, Scope& scope, VMType type)
{
    const Token& name = tokens.ExpectName();
    if (tokens.Accept("[")) {
        ParseArray(tokens, scope, type, name);
        return {};
    }

    const bool hasValue = tokens.Accept("=");
    if (hasValue && scope.IsGlobal())
        name.Fail("a global starts at zero: set it in a function, or make it const");
    // Without a value a local is still set to zero. Its slot is fixed, so a declaration inside a
    // loop would otherwise see what the last pass left there.
    const Code value = hasValue ? ValueFor(type, ParseExpression(tokens, scope), name) : Code::PushZero(type);
    // The variable is defined only now, after its value was parsed, so in `long x = x` the second
    // `x` is one from an outer scope.
    return Code(value).Add(Opcode::Store).AddByte(0).Add(scope.DefineVariable(name, type)).Add(Opcode::Clear);
}

bool BeginsDeclaration(const Token& token)
{
    return token.Is("const") || TypeNamedBy(token);
}

// Between statements a call has nothing on the stack.
class StatementParser {
public:
    StatementParser(TokenStream& tokens, VMType returnType) : tokens(tokens), returnType(returnType) {}

    // Uses the given scope as it is, so the outermost block of a function shares one with the
    // parameters and cannot declare their names again. If the closing brace is missing, the loop
    // ends in an error, because no statement can begin with the End token.
    Code ParseBlock(Scope& scope)
    {
        Code code;
        tokens.Expect("{");
        while (!tokens.Accept("}"))
            code.Add(ParseStatement(scope));
        return code;
    }

private:
    Code ParseStatement(Scope& scope)
    {
        // Kept to be blamed in errors: it still refers to the first token after Accept has moved
        // on.
        const Token& first = tokens.Peek();
        if (first.Is("{"))
            return ParseNested(scope);
        if (tokens.Accept("if"))
            return ParseIf(scope, first);
        if (tokens.Accept("while"))
            return ParseWhile(scope, first);
        if (tokens.Accept("for"))
            return ParseFor(scope, first);
        if (tokens.Accept("return"))
            return ParseReturn(scope, first);
        if (tokens.Accept("break"))
            return ParseLoopExit(LoopExit::Break, first);
        if (tokens.Accept("continue"))
            return ParseLoopExit(LoopExit::Continue, first);
        return ParseSimpleStatement(scope);
    }

    Code ParseSimpleStatement(Scope& scope)
    {
        return BeginsDeclaration(tokens.Peek()) ? ParseDeclaration(tokens, scope) : ParseEffect(scope, ";");
    }

    // A block, or a single statement, with a scope of its own.
    Code ParseNested(const Scope& outer)
    {
        Scope scope = outer.Inner();
        return tokens.Peek().Is("{") ? ParseBlock(scope) : ParseStatement(scope);
    }

    // An expression whose value is dropped, or nothing.
    Code ParseEffect(const Scope& scope, std::string_view closing)
    {
        if (tokens.Accept(closing))
            return {};

        const Token& first = tokens.Peek();
        Expression expression = ParseExpression(tokens, scope);
        tokens.Expect(closing);
        // A statement such as `a == 1;` is refused, since dropping its value would leave nothing
        // done.
        if (expression.purity != Purity::HasEffects)
            first.Fail("this statement does nothing");
        // The `effect` form pushes nothing and needs no Clear; otherwise the value has to be
        // removed.
        return expression.effect ? *expression.effect : expression.code.Add(Opcode::Clear);
    }

    Code ParseCondition(const Scope& scope, const Token& keyword)
    {
        return Condition(ParseExpression(tokens, scope), keyword);
    }

    Code ParseBracketedCondition(const Scope& scope, const Token& keyword)
    {
        tokens.Expect("(");
        Code condition = ParseCondition(scope, keyword);
        tokens.Expect(")");
        return condition;
    }

    Code ParseIf(const Scope& scope, const Token& keyword)
    {
        const Code condition = ParseBracketedCondition(scope, keyword);
        const Code whenTrue = ParseNested(scope);
        // The innermost `if` looks for an `else` first, so an `else` belongs to the nearest `if`
        // that can take it.
        return Code::Branch(condition, whenTrue, tokens.Accept("else") ? ParseNested(scope) : Code());
    }

    Code ParseWhile(const Scope& scope, const Token& keyword)
    {
        const Code condition = ParseBracketedCondition(scope, keyword);
        return Code::Loop(condition, ParseLoopBody(scope), Code());
    }

    // The step is written before the body but runs after it, so its code is kept until the loop is
    // built. Variables of the first part live in a scope around the whole loop, and the body gets
    // another inside that one.
    Code ParseFor(const Scope& outer, const Token& keyword)
    {
        Scope scope = outer.Inner();
        tokens.Expect("(");
        // This also takes the first semicolon, as both kinds of simple statement end with one.
        Code start = ParseSimpleStatement(scope);
        // An empty condition is always true, so such a loop ends only by `break` or `return`.
        const Code condition = tokens.Peek().Is(";") ? Code::PushLong(1) : ParseCondition(scope, keyword);
        tokens.Expect(";");
        const Code step = ParseEffect(scope, ")");
        return start.Add(Code::Loop(condition, ParseLoopBody(scope), step));
    }

    Code ParseLoopBody(const Scope& scope)
    {
        // A count rather than a flag, so that after an inner loop ends, `break` is still allowed
        // in the outer one.
        ++loopDepth;
        Code body = ParseNested(scope);
        --loopDepth;
        return body;
    }

    Code ParseLoopExit(LoopExit exit, const Token& keyword)
    {
        if (loopDepth == 0)
            keyword.Fail(fmt::format("'{}' is outside a loop", keyword.text));
        tokens.Expect(";");
        return Code::Leave(exit);
    }

    Code ParseReturn(const Scope& scope, const Token& keyword)
    {
        const bool isVoid = returnType == VMType::Void;
        // Fails in both wrong cases: a value in a void function, and a bare `return;` in one that
        // has to return something.
        if (isVoid != tokens.Peek().Is(";"))
            keyword.Fail(fmt::format("this function returns {}", TypeName(returnType)));
        Code code = isVoid ? Code() : ValueFor(returnType, ParseExpression(tokens, scope), keyword);
        tokens.Expect(";");
        return code.Add(Opcode::Return);
    }

    TokenStream& tokens;
    VMType returnType;
    int loopDepth = 0;
};

}  // namespace

Code ParseDeclaration(TokenStream& tokens, Scope& scope)
{
    const bool isConstant = tokens.Accept("const");
    const VMType type = tokens.ExpectType();
    Code code;
    // Each name is defined before the next is read, so `long a = 1, b = a;` works.
    do {
        if (isConstant)
            ParseConstant(tokens, scope, type);
        else
            code.Add(ParseVariable(tokens, scope, type));
    } while (tokens.Accept(","));
    tokens.Expect(";");
    return code;
}

Code ParseFunctionBody(TokenStream& tokens, Scope& scope, VMType returnType)
{
    Code code = StatementParser(tokens, returnType).ParseBlock(scope);
    // The closing return is added even if the body already has one. Running off the end of a
    // function with a result therefore returns the zero of its type.
    if (returnType != VMType::Void)
        code.Add(Code::PushZero(returnType));
    return code.Add(Opcode::Return);
}

/*
 * Moves through a token list that must end with an End token and outlive the stream. Peek never
 * goes past End, and Take moves by way of Peek, so the position stays valid however often they are
 * called. References returned point into the list and survive later moves.
 */
#include "tools/compiler/token_stream.h"

const Token& TokenStream::Peek(int ahead) const
{
    const Token* token = next;
    for (; ahead > 0 && token->kind != TokenKind::End; --ahead)
        ++token;
    return *token;
}

const Token& TokenStream::Take()
{
    const Token& token = *next;
    // At End this stays put, so further calls return End again.
    next = &Peek(1);
    return token;
}

bool TokenStream::Accept(std::string_view word)
{
    if (!next->Is(word))
        return false;
    Take();
    return true;
}

const Token& TokenStream::Expect(std::string_view word)
{
    if (!next->Is(word))
        FailExpecting("'" + std::string(word) + "'");
    return Take();
}

const Token& TokenStream::Expect(TokenKind kind, const std::string& description)
{
    if (next->kind != kind)
        FailExpecting(description);
    return Take();
}

VMType TokenStream::ExpectType()
{
    const auto type = TypeNamedBy(*next);
    if (!type)
        FailExpecting("a type");
    Take();
    return *type;
}

// Blames the token that stands where the expected one should be, so the line reported is that
// token's.
void TokenStream::FailExpecting(const std::string& description) const
{
    const std::string found = next->kind == TokenKind::End ? "the end of the file" : "'" + next->text + "'";
    next->Fail("expected " + description + " before " + found);
}

void TokenStream::SkipBlock()
{
    const Token& opening = Expect("{");
    for (int depth = 1; depth > 0;) {
        const Token& token = Take();
        // Take would return End forever, so this check is what stops the loop. The opening brace
        // is blamed, as the end of the file says little.
        if (token.kind == TokenKind::End)
            opening.Fail("this '{' is never closed");
        // Adds 1 for an opening brace, subtracts 1 for a closing one and leaves other tokens at 0.
        // Braces inside quoted text do not count, since Is ignores text tokens.
        depth += token.Is("{") - token.Is("}");
    }
}

std::optional<VMType> TypeNamedBy(const Token& token)
{
    for (size_t code = 0; code < VMTypeCount; ++code) {
        if (const auto type = static_cast<VMType>(code); token.Is(TypeName(type)))
            return type;
    }
    return std::nullopt;
}

#pragma once

#include "plugins/script/vm_type.h"
#include "tools/compiler/lexer.h"

#include <optional>

// A position in a file's tokens, which it borrows. A copy goes on independently from the same place.
class TokenStream {
public:
    explicit TokenStream(const std::vector<Token>& tokens) : next(tokens.data()) {}

    const Token& Peek(int ahead = 0) const;
    const Token& Take();

    // Takes the next token only if it is that keyword or symbol.
    bool Accept(std::string_view word);

    // These fail unless the next token is what they look for.
    const Token& Expect(std::string_view word);
    const Token& Expect(TokenKind kind, const std::string& description);
    const Token& ExpectName() { return Expect(TokenKind::Name, "a name"); }
    VMType ExpectType();

    [[noreturn]] void FailExpecting(const std::string& description) const;

    // Passes over braces and all that stands between them.
    void SkipBlock();

private:
    const Token* next;
};

std::optional<VMType> TypeNamedBy(const Token& token);

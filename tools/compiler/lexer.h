#pragma once

#include <string>
#include <string_view>
#include <vector>

enum class TokenKind { Name, Keyword, Symbol, Integer, Decimal, Character, Text, End };

struct Token {
    TokenKind kind;
    std::string text;   // of a quoted token: without the quotes, and with its escapes resolved
    double number = 0;  // of an integer, a decimal or a character
    std::string file;
    int line = 0;

    // Whether this is the given keyword or symbol.
    bool Is(std::string_view word) const
    {
        return (kind == TokenKind::Keyword || kind == TokenKind::Symbol) && text == word;
    }

    [[noreturn]] void Fail(const std::string& message) const;
};

// The last token is an End.
std::vector<Token> Tokenize(std::string_view source, const std::string& file);

/*
 * Splits source text into tokens and reports errors by file and line. Tokenize calls Lexer::Next
 * until it yields an End token; each call skips blanks and comments, then picks a reader by the
 * first character left. The readers consume text through Take, which keeps the line number in
 * step, so no other code should shorten `rest`.
 */
#include "tools/compiler/lexer.h"

#include "engine/base/strings.h"
#include "tools/compiler/compile_error.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

// Token::Is matches keywords and symbols but not names, so a word that the parsers look for with
// it has to be listed here. A listed word can no longer name a variable or function.
constexpr std::string_view Keywords[] = {"any",    "break",  "char", "const", "continue", "else", "extern",
                                         "false",  "float",  "for",  "if",    "include",  "long", "resource",
                                         "return", "string", "true", "void",  "while"};

// A symbol stands before any that it begins with.
constexpr std::string_view Symbols[] = {"<<=", ">>=", "<<", ">>", "<=", ">=", "==", "!=", "&&", "||", "++",
                                        "--",  "+=",  "-=", "*=", "/=", "%=", "&=", "|=", "^=", "+",  "-",
                                        "*",   "/",   "%",  "&",  "|",  "^",  "~",  "!",  "<",  ">",  "=",
                                        "?",   ":",   ";",  ",",  "(",  ")",  "[",  "]",  "{",  "}"};

bool IsNameCharacter(char c)
{
    return IsLetter(c) || IsDigit(c) || c == '_';
}

class Lexer {
public:
    Lexer(std::string_view source, const std::string& file) : rest(source), file(file) {}

    Token Next()
    {
        SkipBlanks();
        if (rest.empty())
            return Make(TokenKind::End, "");
        // Digits are name characters too, so this test must come before the one for words.
        if (IsDigit(rest[0]))
            return ReadNumber();
        if (IsNameCharacter(rest[0]))
            return ReadWord();
        if (rest[0] == '"')
            return Make(TokenKind::Text, ReadQuoted());
        if (rest[0] == '\'')
            return ReadCharacter();
        return ReadSymbol();
    }

private:
    [[noreturn]] void Fail(const std::string& message) const { throw CompileError(file, line, message); }

    // Called once the token's text has been read. No token spans lines, so `line` is still the one
    // it stands on.
    Token Make(TokenKind kind, std::string_view text, double number = 0) const
    {
        return {kind, std::string(text), number, file, line};
    }

    // A count beyond the end, including the npos of a failed search, takes all that is left.
    std::string_view Take(size_t count)
    {
        const std::string_view taken = rest.substr(0, count);
        rest.remove_prefix(taken.size());
        line += static_cast<int>(std::count(taken.begin(), taken.end(), '\n'));
        return taken;
    }

    void SkipBlanks()
    {
        for (;;) {
            Take(rest.find_first_not_of(" \t\r\n"));
            // The newline is left for the next round, which takes it as a blank.
            if (rest.starts_with("//"))
                Take(rest.find('\n'));
            else if (rest.starts_with("/*"))
                SkipBlockComment();
            else
                return;
        }
    }

    void SkipBlockComment()
    {
        const size_t end = rest.find("*/", 2);
        if (end == rest.npos)
            Fail("this comment never ends");
        Take(end + 2);
    }

    Token ReadWord()
    {
        const std::string_view word = Take(std::find_if_not(rest.begin(), rest.end(), IsNameCharacter) - rest.begin());
        const bool isKeyword = std::ranges::find(Keywords, word) != std::end(Keywords);
        return Make(isKeyword ? TokenKind::Keyword : TokenKind::Name, word);
    }

    // Takes letters, digits, underscores and dots in one run and requires strtod to use all of it,
    // so `12ab` is an error rather than a number and a name. strtod also reads hexadecimal and
    // exponents: `1e3` is the integer 1000.
    Token ReadNumber()
    {
        const auto isPart = [](char c) { return IsNameCharacter(c) || c == '.'; };
        const std::string text(Take(std::find_if_not(rest.begin(), rest.end(), isPart) - rest.begin()));
        char* end = nullptr;
        const double number = std::strtod(text.c_str(), &end);
        if (*end != '\0')
            Fail("'" + text + "' is not a number");
        if (text.find('.') != text.npos)
            return Make(TokenKind::Decimal, text, number);
        // Hexadecimal may use all 32 bits, decimal only the positive range of a long: 0x80000000
        // passes and 2147483648 fails. A minus sign is a token of its own and does not change the
        // limit.
        if (number > (text.starts_with("0x") ? UINT32_MAX : INT32_MAX))
            Fail(text + " is too large for a long");
        return Make(TokenKind::Integer, text, number);
    }

    Token ReadCharacter()
    {
        const std::string text = ReadQuoted();
        if (text.size() != 1)
            Fail("single quotes hold one character");
        // The cast gives the same value whether or not the platform's char is signed: the byte
        // 0xE9 becomes -23.
        return Make(TokenKind::Character, text, static_cast<int8_t>(text[0]));
    }

    // The character after a backslash is taken inside the loop body, so an escaped quote is never
    // compared with the closing one.
    std::string ReadQuoted()
    {
        const char quote = Take(1)[0];
        std::string text;
        for (char c = TakeQuoted(); c != quote; c = TakeQuoted())
            text += c == '\\' ? Unescape(TakeQuoted()) : c;
        return text;
    }

    char TakeQuoted()
    {
        if (rest.empty() || rest[0] == '\n' || rest[0] == '\0')
            Fail("the closing quote is missing");
        return Take(1)[0];
    }

    char Unescape(char c) const
    {
        if (c == 'n')
            return '\n';
        if (c != '\\' && c != '"' && c != '\'')
            Fail(std::string("unknown escape \\") + c);
        return c;
    }

    // The first match wins, so `+++` is read as `++` and then `+`.
    Token ReadSymbol()
    {
        for (const std::string_view symbol : Symbols) {
            if (rest.starts_with(symbol))
                return Make(TokenKind::Symbol, Take(symbol.size()));
        }
        Fail(std::string("stray '") + rest[0] + "'");
    }

    // Borrowed from the caller, so the source must outlive the lexer. Tokens copy their text out
    // of it.
    std::string_view rest;
    const std::string& file;
    int line = 1;
};

}  // namespace

void Token::Fail(const std::string& message) const
{
    throw CompileError(file, line, message);
}

std::vector<Token> Tokenize(std::string_view source, const std::string& file)
{
    Lexer lexer(source, file);
    std::vector<Token> tokens;
    do {
        tokens.push_back(lexer.Next());
    } while (tokens.back().kind != TokenKind::End);
    return tokens;
}

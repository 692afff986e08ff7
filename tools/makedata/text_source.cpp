/*
 * Cuts a text into statements for a callback and parses bounded integers. ForEachStatement gathers
 * the words line by line and adds the statement's line number to a SourceError. ParseInteger
 * throws such errors, so a bad number met in a callback is reported with its line.
 */
#include "tools/makedata/text_source.h"

#include <fmt/core.h>

#include <charconv>
#include <iterator>
#include <sstream>

namespace {

struct Statement {
    int line;
    Words words;
};

std::vector<Statement> SplitStatements(const std::string& text)
{
    std::vector<Statement> statements;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        std::istringstream stream(line.substr(0, line.find(';')));
        const Words words{std::istream_iterator<std::string>(stream), {}};
        if (words.empty())
            continue;
        // A leading space continues the statement above; the first line with words has none above
        // it, so it starts one regardless.
        if (statements.empty() || !line.starts_with(' '))
            statements.push_back({number, {}});
        statements.back().words.insert(statements.back().words.end(), words.begin(), words.end());
    }
    return statements;
}

}  // namespace

void ForEachStatement(const Source& source, const std::function<void(const Words&)>& handle)
{
    for (const Statement& statement : SplitStatements(source.Read())) {
        try {
            handle(statement.words);
        } catch (const SourceError& error) {
            throw SourceError(fmt::format("line {}: {}", statement.line, error.what()));
        }
    }
}

int ParseInteger(std::string_view word, int low, int high)
{
    // from_chars accepts a minus but no plus, so `+5` loses its sign first.
    const std::string_view digits = word.substr(word.starts_with('+') ? 1 : 0);
    int value = 0;
    const auto result = std::from_chars(digits.begin(), digits.end(), value);
    // `5x` stops before the end and an overflow sets ec, so both are refused; low and high
    // themselves are allowed.
    if (result.ec != std::errc() || result.ptr != digits.end() || value < low || value > high)
        throw SourceError(fmt::format("'{}' is not a number from {} to {}", word, low, high));
    return value;
}

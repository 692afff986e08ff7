/*
 * Splits a plain-text source into statements and passes their words to a callback. The whole text
 * is split first; the callback then runs in source order until it throws.
 */
#include "tools/makedata/sounds/text_source.h"

#include <fmt/core.h>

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
        // A blank or comment-only line neither starts nor ends a statement, so a continuation may
        // follow it.
        if (words.empty())
            continue;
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
            // The number is that of the statement's first line, even if the bad word stands in a
            // continuation.
            throw SourceError(fmt::format("line {}: {}", statement.line, error.what()));
        }
    }
}

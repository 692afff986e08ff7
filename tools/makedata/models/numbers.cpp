/*
 * Turns the text of markup elements into numbers, either a table from an element's content or a
 * triple from one attribute. Both readers split the text into words and hand these to
 * ParseNumbers, which reports a bad word as a failure of the element it came from.
 */
#include "tools/makedata/models/numbers.h"

#include "tools/makedata/source.h"
#include "tools/makedata/words.h"

#include <fmt/format.h>

#include <cctype>

namespace {

std::vector<double> ParseNumbers(const Element& element, const std::vector<std::string>& words)
{
    std::vector<double> numbers;
    try {
        for (const std::string& word : words)
            numbers.push_back(ParseNumber(word));
    } catch (const SourceError& error) {
        element.Fail(error.what());
    }
    return numbers;
}

}  // namespace

std::vector<TableRow> ReadTable(const Element& element, size_t columns)
{
    std::vector<TableRow> rows;
    for (const std::string& line : Split(element.Content(), "|\n")) {
        std::vector<std::string> words = Split(line);
        // Blank lines don't count towards the two rows that a table needs.
        if (words.empty())
            continue;
        TableRow& row = rows.emplace_back();
        // Only the last word can be a skin, and its first character decides: "1 2 hull" leaves two
        // numbers, while "-1" or ".5" stays a number.
        if (std::isalpha(static_cast<unsigned char>(words.back().front()))) {
            row.skin = words.back();
            words.pop_back();
        }
        if (words.size() > columns)
            element.Fail(fmt::format("a row of <{}> has at most {} numbers", element.tag, columns));
        row.numbers = ParseNumbers(element, words);
        // Pads with zeros, so "1 2" in five columns becomes 1 2 0 0 0 and callers may index each
        // column. The check above comes first because resizing would silently cut a longer row.
        row.numbers.resize(columns);
    }
    if (rows.size() < 2)
        element.Fail(fmt::format("<{}> needs two rows or more", element.tag));
    return rows;
}

Triple ReadTriple(const Element& element, std::string_view attribute, const Triple& fallback)
{
    if (!element.Find(attribute))
        return fallback;
    const std::vector<double> numbers = ParseNumbers(element, Split(element.Get(attribute), " ,"));
    if (numbers.size() == 1)
        return {numbers[0], numbers[0], numbers[0]};
    if (numbers.size() != 3)
        element.Fail(fmt::format("'{}' takes three numbers", attribute));
    return {numbers[0], numbers[1], numbers[2]};
}

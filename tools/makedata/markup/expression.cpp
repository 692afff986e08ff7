/*
 * Evaluates the small expression language of the sources and fills its results into text.
 * Evaluator is a recursive descent parser without a syntax tree: Choice handles the conditional,
 * Operation the binary operators and Operand the single values, and each returns its result as
 * text. They all consume the same `rest`, so the order of the calls is the grammar. Substitute
 * finds the ${...} parts and passes each one to Evaluate.
 */
#include "tools/makedata/markup/expression.h"

#include "tools/makedata/color.h"
#include "tools/makedata/scatter.h"
#include "tools/makedata/source.h"
#include "tools/makedata/words.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>
#include <span>

namespace {

using Arguments = std::span<const std::string>;

constexpr double Degree = std::numbers::pi / 180;

struct Operator {
    std::string_view sign;
    // A higher number binds tighter. Comparisons and logic give 1 or 0.
    int precedence;
    double (*apply)(double, double);
};

// A sign stands before the signs that are its beginning.
constexpr Operator Operators[] = {
    {"or", 1, [](double a, double b) -> double { return a != 0 || b != 0; }},
    {"and", 2, [](double a, double b) -> double { return a != 0 && b != 0; }},
    {"==", 3, [](double a, double b) -> double { return a == b; }},
    {"!=", 3, [](double a, double b) -> double { return a != b; }},
    {">=", 3, [](double a, double b) -> double { return a >= b; }},
    {"<=", 3, [](double a, double b) -> double { return a <= b; }},
    {">", 3, [](double a, double b) -> double { return a > b; }},
    {"<", 3, [](double a, double b) -> double { return a < b; }},
    {"+", 4, [](double a, double b) { return a + b; }},
    {"-", 4, [](double a, double b) { return a - b; }},
    {"*", 5, [](double a, double b) { return a * b; }},
    {"/", 5, [](double a, double b) { return a / b; }},
    {"%", 5, [](double a, double b) { return std::fmod(a, b); }},
};

struct NumericFunction {
    std::string_view name;
    size_t argumentCount;
    double (*apply)(const double*);
};

constexpr NumericFunction NumericFunctions[] = {
    {"sin", 1, [](const double* x) { return std::sin(x[0] * Degree); }},
    {"cos", 1, [](const double* x) { return std::cos(x[0] * Degree); }},
    {"sqrt", 1, [](const double* x) { return std::sqrt(x[0]); }},
    {"abs", 1, [](const double* x) { return std::abs(x[0]); }},
    {"floor", 1, [](const double* x) { return std::floor(x[0]); }},
    {"min", 2, [](const double* x) { return std::min(x[0], x[1]); }},
    {"max", 2, [](const double* x) { return std::max(x[0], x[1]); }},
    {"pow", 2, [](const double* x) { return std::pow(x[0], x[1]); }},
    {"clamp", 3, [](const double* x) { return std::min(std::max(x[0], x[1]), x[2]); }},
    {"mix", 3, [](const double* x) { return x[0] + (x[1] - x[0]) * x[2]; }},
    {"random", 2,
     [](const double* x) {
         // Fractions are cut off, so random(2.7, 1) equals random(2, 1).
         return Scatter({static_cast<int32_t>(x[0]), static_cast<int32_t>(x[1])});
     }},
};

std::string Pick(Arguments arguments)
{
    const double index = ParseNumber(arguments[0]);
    // Choices count from 0 and stand after the index: pick(1, 'a', 'b') gives b, while pick(2,
    // 'a', 'b') fails because 2 + 1 reaches the 3 arguments. A fraction in the index is dropped.
    if (index < 0 || index + 1 >= static_cast<double>(arguments.size()))
        throw SourceError(fmt::format("pick has no choice {}", arguments[0]));
    return arguments[static_cast<size_t>(index) + 1];
}

std::string Call(std::string_view name, Arguments arguments)
{
    if (name == "pick")
        return Pick(arguments);
    // This has to come before the table, whose mix would read the colours as numbers.
    // mix('#000000', '#ffffff', 0.5) gives #808080.
    if (name == "mix" && arguments.size() == 3 && arguments[0].starts_with('#'))
        return FormatColor(Mix(ParseColor(arguments[0]), ParseColor(arguments[1]), ParseNumber(arguments[2])));

    for (const NumericFunction& function : NumericFunctions) {
        // Name and count must both match, so a known function with the wrong number of arguments
        // ends in the error below.
        if (function.name != name || function.argumentCount != arguments.size())
            continue;
        std::vector<double> numbers;
        for (const std::string& argument : arguments)
            numbers.push_back(ParseNumber(argument));
        return FormatNumber(function.apply(numbers.data()));
    }
    throw SourceError(fmt::format("no function {} takes {} arguments", name, arguments.size()));
}

bool IsText(std::string_view value)
{
    // This looks only at the characters, so 1e5 counts as text because of its e.
    return value.empty() || value.find_first_not_of("+-.0123456789") != std::string_view::npos;
}

std::string Apply(const Operator& operation, const std::string& left, const std::string& right)
{
    const bool testsEquality = operation.sign == "==" || operation.sign == "!=";
    // compare gives 0 for equal texts, so testing its result against 0 lets the same operator
    // serve text. Two numbers are compared by value instead, which makes 1.0 == 1 true.
    if (testsEquality && (IsText(left) || IsText(right)))
        return FormatNumber(operation.apply(left.compare(right), 0));
    return FormatNumber(operation.apply(ParseNumber(left), ParseNumber(right)));
}

// Works an expression out while reading it from left to right.
class Evaluator {
public:
    Evaluator(std::string_view expression, const Variables& variables) : rest(expression), variables(variables) {}

    std::string Whole()
    {
        std::string value = Choice();
        SkipBlanks();
        // Whatever is left over is an error, such as the 2 in "1 2".
        if (!rest.empty())
            throw SourceError(fmt::format("unexpected '{}'", rest));
        return value;
    }

private:
    std::string Choice()
    {
        std::string condition = Operation(1);
        if (!Accept("?"))
            return condition;
        std::string whenTrue = Choice();
        Expect(":");
        std::string whenFalse = Choice();
        // Both branches have been worked out by now, because reading and evaluating are one step.
        // An unknown variable or a bad pick in the branch not taken therefore still throws.
        return ParseNumber(condition) != 0 ? whenTrue : whenFalse;
    }

    std::string Operation(int leastPrecedence)
    {
        std::string value = Operand();
        // The right side takes only tighter operators, so equal ones group from the left: in 8 - 3
        // - 2 the inner call stops after 3, and the loop goes on with 5 - 2. In 1 + 2 * 3 the
        // inner call takes 2 * 3 whole.
        while (const Operator* operation = AcceptOperator(leastPrecedence))
            value = Apply(*operation, value, Operation(operation->precedence + 1));
        return value;
    }

    std::string Operand()
    {
        // The minus applies to the next operand alone, before any binary operator.
        if (Accept("-"))
            return FormatNumber(-ParseNumber(Operand()));
        if (Accept("("))
            return Closed(Choice(), ")");
        // Without a closing quote, find gives npos, Take uses up the rest and Closed reports the
        // missing quote.
        if (Accept("'"))
            return Closed(Take(rest.find('\'')), "'");

        std::string word = TakeWord();
        // Numbers and colours are returned as they stand, and a number is checked only when
        // something calculates with it. word[0] exists because TakeWord throws rather than return
        // an empty word.
        if (!std::isalpha(static_cast<unsigned char>(word[0])))
            return word;
        if (Accept("("))
            return Call(word, ArgumentList());
        const auto variable = variables.find(word);
        if (variable == variables.end())
            throw SourceError(fmt::format("unknown variable {}", word));
        return variable->second;
    }

    std::vector<std::string> ArgumentList()
    {
        std::vector<std::string> arguments;
        // At least one argument is read, so Pick can rely on arguments[0], and empty brackets are
        // an error.
        do
            arguments.push_back(Choice());
        while (Accept(","));
        Expect(")");
        return arguments;
    }

    // A name, a number or a colour.
    std::string TakeWord()
    {
        const auto belongs = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '.' || c == '#'; };
        std::string word =
            Take(static_cast<size_t>(std::find_if_not(rest.begin(), rest.end(), belongs) - rest.begin()));
        if (word.empty())
            throw SourceError(fmt::format("a value is missing before '{}'", rest));
        return word;
    }

    std::string Take(size_t count)
    {
        std::string taken(rest.substr(0, count));
        // substr cuts a count that is too large, npos included, to what is left. Removing the
        // taken size rather than `count` keeps remove_prefix within the text.
        rest.remove_prefix(taken.size());
        return taken;
    }

    const Operator* AcceptOperator(int leastPrecedence)
    {
        for (const Operator& operation : Operators) {
            // An operator that binds too loosely stays unread, for an outer Operation to take.
            if (operation.precedence >= leastPrecedence && Accept(operation.sign))
                return &operation;
        }
        return nullptr;
    }

    // The caller reads the value while preparing the arguments, so the closer is looked for after
    // it.
    std::string Closed(std::string value, std::string_view closer)
    {
        Expect(closer);
        return value;
    }

    void Expect(std::string_view sign)
    {
        if (!Accept(sign))
            throw SourceError(fmt::format("{} is missing", sign));
    }

    bool Accept(std::string_view sign)
    {
        // Blanks are consumed even when the sign doesn't match, which lets TakeWord start right at
        // a word.
        SkipBlanks();
        if (!rest.starts_with(sign))
            return false;
        rest.remove_prefix(sign.size());
        return true;
    }

    void SkipBlanks() { Take(rest.find_first_not_of(" \t\n")); }

    // Both members refer to the caller's data, so an Evaluator must not outlive the call that made
    // it.
    std::string_view rest;
    const Variables& variables;
};

}  // namespace

std::string Evaluate(std::string_view expression, const Variables& variables)
{
    return Evaluator(expression, variables).Whole();
}

std::string Substitute(std::string_view text, const Variables& variables)
{
    std::string result;
    for (size_t start = text.find("${"); start != std::string_view::npos; start = text.find("${")) {
        // The first closing brace ends the expression, even one inside quotes.
        const size_t end = text.find('}', start);
        if (end == std::string_view::npos)
            throw SourceError("} is missing");
        result += text.substr(0, start);
        result += Evaluate(text.substr(start + 2, end - start - 2), variables);
        // Only the text after the brace is searched next, so a ${ that comes out of a value isn't
        // evaluated again. "a${1 + 2}b" becomes "a3b".
        text.remove_prefix(end + 1);
    }
    return result += text;
}

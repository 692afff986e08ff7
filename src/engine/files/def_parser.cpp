/*
 * Walks a definition text line by line and stores each value in the database as soon as it is
 * read. Run tells headers from key lines and skips the rest; ReadKeyLine takes a list apart, with
 * ReadValue choosing a reader by the first characters. The readers share `line` and eat it from
 * the front, so the order of calls matters, and a block moves it on to later lines. Keys and
 * section are views of the source, which must stay alive during the parse.
 */
#include "engine/files/def_parser.h"

#include "engine/base/fixed.h"
#include "engine/base/strings.h"
#include "engine/files/def_file.h"
#include "engine/files/text_lines.h"

#include <string>
#include <unordered_map>

namespace {

constexpr size_t MaxLineLength = 16'383;
constexpr size_t MaxStringLength = 8'191;
constexpr size_t MaxSectionNameLength = 127;
constexpr std::string_view Blanks = " \t";

std::string_view UpTo(std::string_view text, char end)
{
    return text.substr(0, text.find(end));
}

// Reads digits up to the first character that is none. The number wraps at 32 bits.
int32_t ParseDigits(std::string_view text, uint32_t base)
{
    uint32_t number = 0;
    for (const char c : text) {
        // What is neither digit nor letter becomes the largest unsigned number, which ends the
        // loop in either base. A letter counts from 10, so F is 15 in base 16 and A stops a
        // decimal number.
        const auto digit = static_cast<uint32_t>(IsDigit(c) ? c - '0' : IsLetter(c) ? (c | ' ') - 'a' + 10 : -1);
        if (digit >= base)
            break;
        number = number * base + digit;
    }
    return static_cast<int32_t>(number);
}

class Parser {
public:
    Parser(std::string_view source, CDefFile& into) : text(source), file(into) {}

    void Run()
    {
        while (NextLine()) {
            if (line.starts_with('['))
                section = UpTo(line.substr(1), ']').substr(0, MaxSectionNameLength);
            else if (!line.starts_with(';') && line.find('=') != std::string_view::npos)
                ReadKeyLine();
        }
    }

private:
    void ReadKeyLine()
    {
        std::string_view key = Take(line.find('='));
        key = key.substr(0, key.find_last_not_of(Blanks) + 1);
        if (key.empty())
            return;

        const int32_t instance = FirstInstanceWithout(key);
        uint8_t index = 0;
        // Empty places count: "5,,7" stores 5, 0 and 7 at the indices 0, 1 and 2, and a key with
        // nothing after its '=' stores a single 0.
        do {
            Take(1);  // the '=' or the ','
            std::optional<DefValue> value = ReadValue();
            if (!value)
                return;
            value->index = index++;
            file.SetValue(section, instance, key, std::move(*value));
            // Skips what the reader left over, such as the digits that ReadInteger only looks at,
            // up to the next comma or the end.
            Take(line.find(','));
        } while (!line.empty());
    }

    // Counts up past the instances that hold a first value for the key. With the key in instances
    // 0 and 1 from an earlier file, its next line gets 2.
    int32_t FirstInstanceWithout(std::string_view key)
    {
        int32_t& instance = firstFree[ToLower(section) + ']' + ToLower(key)];
        const DefSection* known = file.FindSection(section);
        while (known && known->FindValue(instance, key))
            ++instance;
        return instance;
    }

    // Nothing where the list ends without a value.
    std::optional<DefValue> ReadValue()
    {
        TakeAnyOf(Blanks);
        if (line.starts_with(';'))
            return std::nullopt;
        if (Accept("{"))
            return ReadBlock();
        if (Accept("\""))
            return ReadString();
        if (Accept("_"))
            return DefValue::OfReal(ParseFixed(TakeAnyOf("-0123456789._")) / double{FixedOne});
        return DefValue::OfInt(ReadInteger());
    }

    int32_t ReadInteger()
    {
        if (Accept("0x") || Accept("#"))
            return ParseDigits(line, 16);
        if (Accept("-"))
            return -ParseDigits(line, 10);
        // Takes the closing quote along with the character, so a quoted comma reads as 44 and
        // doesn't split the list.
        if (Accept("'"))
            return line.empty() ? 0 : static_cast<unsigned char>(Take(2).front());
        return !line.empty() && IsDigit(line.front()) ? ParseDigits(line, 10) : ReadConstants();
    }

    int32_t ReadConstants()
    {
        const auto isInName = [](char c) { return IsLetter(c) || IsDigit(c) || c == '_'; };
        int32_t bits = 0;
        while (!line.empty() && IsLetter(line.front())) {
            const auto length = std::find_if_not(line.begin(), line.end(), isInName) - line.begin();
            bits |= file.LookupConstant(Take(static_cast<size_t>(length)));
            TakeAnyOf(" \t|");
        }
        return bits;
    }

    // An unclosed string runs to the end of its line. Cutting the length only afterwards leaves
    // `line` behind the closing quote.
    DefValue ReadString()
    {
        std::string string;
        while (!line.empty() && !Accept("\"")) {
            if (Accept("\\n"))
                string += '\n';
            else if (Accept("\\\\"))
                string += '\\';
            else
                string += Take(1);
        }
        return DefValue::OfString(string.substr(0, MaxStringLength));
    }

    std::optional<DefValue> ReadBlock()
    {
        std::string string;
        while (NextLine()) {
            // Leaves the rest of this line to ReadKeyLine, so a comma after the brace goes on with
            // the list.
            if (Accept("}"))
                return DefValue::OfString(string);
            // The remaining length can't go below zero, since no append passes the limit. Escapes
            // stay as written here, and a line without a quote in its first column adds nothing.
            if (Accept("\""))
                string += UpTo(line, '"').substr(0, MaxStringLength - string.size());
        }
        return std::nullopt;
    }

    bool NextLine()
    {
        const auto next = ReadTextLine(text, MaxLineLength);
        line = next.value_or("");
        return next.has_value();
    }

    // At most the rest of the line.
    std::string_view Take(size_t count)
    {
        const std::string_view taken = line.substr(0, count);
        line.remove_prefix(taken.size());
        return taken;
    }

    std::string_view TakeAnyOf(std::string_view characters) { return Take(line.find_first_not_of(characters)); }

    bool Accept(std::string_view prefix)
    {
        const bool found = line.starts_with(prefix);
        if (found)
            Take(prefix.size());
        return found;
    }

    std::string_view text;  // the lines still to come
    std::string_view line;  // what is left of the current one
    std::string_view section = CDefFile::Unnamed;
    CDefFile& file;

    // Where the search for a key's free instance starts again: values are only ever added, so every instance before
    // it has the key already. By section and key, in lower case; no section name holds a ']'.
    std::unordered_map<std::string, int32_t> firstFree;
};

}  // namespace

void ParseDefinitions(std::string_view text, CDefFile& into)
{
    Parser(text, into).Run();
}

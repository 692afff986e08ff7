// Changing bytes at random rarely turns a number of a text file into an extreme one, and those are what breaks
// arithmetic. So every other mutation of a text does just that, to several numbers at once.

#include "engine/base/strings.h"

#include <algorithm>
#include <cstdint>
#include <random>

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace {

constexpr std::string_view Extremes[] = {
    "0",     "1",      "-1",    "2",     "3",      "5",     "31",       "32",         "33",          "-100",
    "255",   "256",    "481",   "641",   "4096",   "-9999", "16384",    "32767",      "-32768",      "32768",
    "65535", "-65536", "65536", "99999", "0.0001", "1e30",  "16777216", "2147483647", "-2147483647", "-2147483648",
};
constexpr uint32_t MostChanges = 32;

struct Range {
    size_t start, length;
};

// Digits that belong to a name are no number.
std::vector<Range> FindNumbers(std::string_view text)
{
    constexpr std::string_view Separators = " =,(\n";
    std::vector<Range> numbers;
    for (size_t at = text.find_first_of(Separators); at < text.size(); at = text.find_first_of(Separators, at + 1)) {
        const size_t start = at + (text.substr(at + 1).starts_with('_') ? 2 : 1);
        const size_t end = std::min(text.find_first_not_of("-.0123456789", start), text.size());
        if (end > start && IsDigit(text[end - 1]))
            numbers.push_back({start, end - start});
    }
    return numbers;
}

}  // namespace

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed)
{
    std::mt19937 random(seed);
    std::string bytes(data, data + size);
    const std::vector<Range> numbers = FindNumbers(bytes.c_str());
    if (numbers.empty() || random() % 2 == 0)
        return LLVMFuzzerMutate(data, size, maxSize);

    std::vector<Range> chosen;
    std::sample(numbers.rbegin(), numbers.rend(), std::back_inserter(chosen), 1 + random() % MostChanges, random);
    for (const Range& number : chosen)
        bytes.replace(number.start, number.length, Extremes[random() % std::size(Extremes)]);
    return bytes.copy(reinterpret_cast<char*>(data), maxSize);
}

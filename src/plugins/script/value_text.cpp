/*
 * Writes numbers and packed dates as text, and reads numbers from the start of a text.
 * FormatNumber settles NaN, infinities, rounding and the sign, then FormatMagnitude lays out the
 * digits. Reading first cuts out the run of characters that a number may be made of, and the C
 * library parses that copy.
 */
#include "plugins/script/value_text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr int MaxDecimals = 10;
constexpr size_t MaxDigits = 40;

// Half a unit of the last decimal, by the number of decimals.
constexpr double HalfUnits[MaxDecimals + 1] = {5e-1, 5e-2, 5e-3, 5e-4, 5e-5, 5e-6, 5e-7, 5e-8, 5e-9, 5e-10, 5e-11};

// As much of the text, after its white space, as is made of these characters.
std::string LeadingRun(std::string_view text, std::string_view characters)
{
    // In a text of nothing but white space the search gives npos, which the minimum turns into the
    // whole length.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size()));
    return std::string(text.substr(0, text.find_first_not_of(characters)));
}

std::string FormatMagnitude(double magnitude, int decimals)
{
    std::string digits = fmt::format("{:.{}f}", magnitude, MaxDecimals);
    const size_t point = digits.find('.');
    digits.erase(point, 1);
    digits.resize(std::min(digits.size(), MaxDigits));
    // This cuts without rounding, or pads with zeros: 3.14659 at two decimals is 31465900000
    // without its point, then 314, then 3.14.
    digits.resize(point + decimals, '0');
    if (decimals > 0)
        digits.insert(point, 1, '.');
    return digits;
}

}  // namespace

std::string FormatLong(int32_t number)
{
    return std::to_string(number);
}

std::string FormatFloat(double number)
{
    return FormatNumber(number, 2, true);
}

std::string FormatNumber(double number, int decimals, bool round)
{
    if (std::isnan(number))
        return "+NAN";
    if (std::isinf(number))
        return number < 0 ? "-INF" : "+INF";

    decimals = std::clamp(decimals, 0, MaxDecimals);
    // Adding half a unit makes the later cut round: 1.238 at two decimals becomes 1.243, then
    // 1.24.
    const double magnitude = std::abs(number) + (round ? HalfUnits[decimals] : 0);
    if (number >= 0)
        return FormatMagnitude(magnitude, decimals);
    // A negative number that would show only zeros loses its sign: -0.004 at two decimals becomes
    // 0.009, which is below 0.01, and reads 0.00.
    if (decimals > 0 && magnitude < 2 * HalfUnits[decimals])
        return FormatMagnitude(0, decimals);
    return "-" + FormatMagnitude(magnitude, decimals);
}

std::string FormatDate(uint32_t date, std::string_view picture)
{
    const uint32_t months = date >> 19;
    constexpr std::string_view Letters = "YMDhms";
    uint32_t fields[] = {months / 12 + 1800, months % 12 + 1, (date >> 14 & 31) + 1,
                         date >> 9 & 31,     date >> 3 & 63,  (date & 7) * 8};

    std::string text(picture);
    // Going backwards, each letter takes the lowest digit left in its field. For 1987, YYYY fills
    // in 7, 8, 9, 1, and YY gives 87; surplus letters become 0.
    for (auto character = text.rbegin(); character != text.rend(); ++character) {
        if (const size_t field = Letters.find(*character); field != Letters.npos) {
            *character = static_cast<char>('0' + fields[field] % 10);
            fields[field] /= 10;
        }
    }
    return text;
}

int32_t LeadingLong(std::string_view text)
{
    // The cast keeps the low 32 bits, so 4294967295 reads as -1.
    return static_cast<int32_t>(std::strtoll(LeadingRun(text, "+-0123456789").c_str(), nullptr, 10));
}

double LeadingFloat(std::string_view text)
{
    return std::strtod(LeadingRun(text, "+-0123456789.eE").c_str(), nullptr);
}

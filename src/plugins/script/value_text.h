#pragma once

#include <cstdint>
#include <string>
#include <string_view>

std::string FormatLong(int32_t number);

// Rounded to two decimals.
std::string FormatFloat(double number);

// With up to ten decimals, the rest being rounded away or cut off. Infinities read "+INF" and "-INF".
std::string FormatNumber(double number, int decimals, bool round);

// The picture with each D, M, Y, h, m and s replaced by a digit of that field, as in "DD/MM/YYYY hh:mm:ss".
// From its top bits down, a date holds the months since January 1800 (13 bits), the day less one (5), the hour (5),
// the minute (6) and the second in steps of eight (3).
std::string FormatDate(uint32_t date, std::string_view picture);

// The decimal number with which a text begins after any white space, or 0.
int32_t LeadingLong(std::string_view text);
double LeadingFloat(std::string_view text);

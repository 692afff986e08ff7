#pragma once

#include <string>
#include <string_view>
#include <vector>

using Words = std::vector<std::string>;

// The pieces between the separators, without the empty ones.
Words Split(std::string_view text, std::string_view separators = " \t\n");

// These two throw a SourceError unless the whole text is such a number. An integer may have a plus sign.
double ParseNumber(std::string_view text);
int ParseInteger(std::string_view word, int low, int high);

// With at most six decimals, and no zeros at their end.
std::string FormatNumber(double number);

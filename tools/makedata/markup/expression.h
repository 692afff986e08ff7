#pragma once

#include <map>
#include <string>
#include <string_view>

// Every value is kept as text and read as a number where one is needed.
using Variables = std::map<std::string, std::string, std::less<>>;

// The value of an expression such as "frame > 3 ? 10 * sin(t * 90) : 0".
std::string Evaluate(std::string_view expression, const Variables& variables);

// The text with each ${expression} replaced by its value.
std::string Substitute(std::string_view text, const Variables& variables);

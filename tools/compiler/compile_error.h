#pragma once

#include <stdexcept>
#include <string>

// A fault in a script. Its text reads "file:line: message".
class CompileError : public std::runtime_error {
public:
    CompileError(const std::string& file, int line, const std::string& message)
        : runtime_error(file + ":" + std::to_string(line) + ": " + message)
    {}
};

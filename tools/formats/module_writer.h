#pragma once

#include "plugins/script/vm_type.h"
#include "tools/formats/byte_writer.h"

#include <map>
#include <string>
#include <vector>

// How many variables there are of each type.
using VariableCounts = std::map<VMType, int>;

struct ModuleFunction {
    std::string name;
    VMType returnType = VMType::Void;
    std::vector<VMType> parameters{};
    VariableCounts locals{};  // the parameters among them
    Bytes code{};
    bool isExternal = false;
};

struct ModuleContents {
    std::string name;
    VariableCounts globals{};
    std::vector<ModuleFunction> functions{};  // in slot order
    std::vector<std::string> imports{};
};

// The bytes of a script module's file. The module's name is cut to fit its field.
Bytes WriteModule(const ModuleContents& module);

#pragma once

#include <string_view>

class VMValueStack;
struct VMApiEntry;

// Pops its arguments, last one first, and pushes at most one result.
using VMApiHandler = void (*)(VMValueStack& stack, const VMApiEntry& entry);

// A row of the host-function table: what a module gets when it declares an external function of this name.
struct VMApiEntry {
    std::string_view name;
    VMApiHandler handler;
};

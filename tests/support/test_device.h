#pragma once

#include "host/memory/memory_host.h"
#include "tests/support/temp_folder.h"

#include <string>
#include <string_view>
#include <vector>

// Of a log.
using Lines = std::vector<std::string>;

// A memory host whose program stands in a temporary folder, which is also the working folder. No engine runs on it.
class BareDevice : public TempFolder {
public:
    BareDevice();
    ~BareDevice();

    // What the last fatal report has written.
    std::string ErrorLog() const { return ReadFile("lumenrix_error.txt"); }
    int32_t TimesHeard(std::string_view fileName) const;

    MemoryHost host;

private:
    std::string formerWorkingFolder;
};

// A device with the engine's shared resources in place, for tests that don't go through the shell. Declare it before
// whatever uses them.
class TestDevice : public BareDevice {
public:
    TestDevice();
    ~TestDevice();

    // Opens data.zip anew. Loose files are found without it.
    void Remount();
};

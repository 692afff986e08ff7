#pragma once

#include "host/memory/memory_host.h"
#include "tests/support/temp_folder.h"

// A memory host whose program stands in a temporary folder, which is also the working folder. No engine runs on it.
class BareDevice : public TempFolder {
public:
    BareDevice();
    ~BareDevice();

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

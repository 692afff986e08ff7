#pragma once

#include "tests/support/test_device.h"

#include <string>

// The path of the data.zip that the build made. A test folder that reads it is listed in tests/CMakeLists.txt.
std::string DefaultDataArchive();

// A device that has that archive beside its program.
class DefaultDataDevice : public TestDevice {
public:
    DefaultDataDevice();
};

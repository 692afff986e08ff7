#pragma once

#include <string>

// The path of the data.zip that the build made. A test folder that reads it is listed in tests/CMakeLists.txt.
std::string DefaultDataArchive();

#pragma once

#include "tests/support/test_device.h"

#include <string>
#include <string_view>

constexpr int32_t DefaultMissionCount = 16;

// The section of a mission's file that lists the default templates.
constexpr std::string_view DefaultTemplates = R"([$$Templates]
File = "config/common.def"
File = "config/fighters.def"
File = "config/players.def"
File = "config/capitals.def"
File = "config/objects.def"
)";

// The path of the data.zip that the build made. A test folder that reads it is listed in tests/CMakeLists.txt.
std::string DefaultDataArchive();

void LinkDefaultDataInto(const TempFolder& folder);

// The texts of the project's files that lie anywhere below one of its folders and have that extension, joined.
std::string SourceText(std::string_view folder, std::string_view extension);
// Of the missions' scripts and all that they include.
std::string MissionSourceText();

// A device that has the default data beside its program.
class DefaultDataDevice : public TestDevice {
public:
    DefaultDataDevice();
};

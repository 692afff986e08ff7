#include "tests/support/default_data.h"

#include <filesystem>

std::string DefaultDataArchive()
{
    return VESPERON_BIN "/data.zip";
}

void LinkDefaultDataInto(const TempFolder& folder)
{
    std::filesystem::create_symlink(DefaultDataArchive(), folder.PathOf("data.zip"));
}

DefaultDataDevice::DefaultDataDevice()
{
    LinkDefaultDataInto(*this);
    Remount();
}

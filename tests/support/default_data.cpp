#include "tests/support/default_data.h"

#include <filesystem>

std::string DefaultDataArchive()
{
    return VESPERON_BIN "/data.zip";
}

DefaultDataDevice::DefaultDataDevice()
{
    std::filesystem::create_symlink(DefaultDataArchive(), PathOf("data.zip"));
    Remount();
}

/*
 * Gives tests the data.zip of the build, linked into their folder and not copied, and the joined
 * texts of the project's script files.
 */
#include "tests/support/default_data.h"

#include <filesystem>
#include <fstream>

std::string DefaultDataArchive()
{
    return VESPERON_BIN "/data.zip";
}

void LinkDefaultDataInto(const TempFolder& folder)
{
    std::filesystem::create_symlink(DefaultDataArchive(), folder.PathOf("data.zip"));
}

std::string SourceText(std::string_view folder, std::string_view extension)
{
    std::string text;
    // The order in which the files are visited is unspecified, so nothing may depend on which text
    // comes first.
    for (const auto& file :
         std::filesystem::recursive_directory_iterator(VESPERON_ROOT / std::filesystem::path(folder))) {
        if (file.path().extension() == extension) {
            std::ifstream stream(file.path());
            text.append(std::istreambuf_iterator<char>(stream), {});
        }
    }
    return text;
}

std::string MissionSourceText()
{
    return SourceText("data/scripts", ".inc") + SourceText("data/missions", ".script");
}

DefaultDataDevice::DefaultDataDevice()
{
    // The link comes before Remount, so that the archive is there when it runs.
    LinkDefaultDataInto(*this);
    Remount();
}

/*
 * Gives a test a folder of its own on the real disk, and removes it when the object dies. File
 * access goes through PathOf, which puts names below that folder.
 */
#include "tests/support/temp_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

TempFolder::TempFolder() : path(fs::temp_directory_path() / "vesperon2-XXXXXX")
{
    // Replaces the six X in place, so path then holds the folder's real name.
    if (!mkdtemp(path.data()))
        throw std::system_error(errno, std::generic_category(), path);
}

TempFolder::~TempFolder()
{
    // With an error code the removal reports failure without throwing from a destructor.
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

std::string TempFolder::PathOf(std::string_view name) const
{
    // An absolute name would replace the folder instead of being joined to it.
    return fs::path(path) / name;
}

void TempFolder::WriteFile(std::string_view name, std::string_view text) const
{
    const fs::path file = PathOf(name);
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

void TempFolder::WriteFile(std::string_view name, std::span<const uint8_t> bytes) const
{
    WriteFile(name, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::string TempFolder::ReadFile(std::string_view name) const
{
    std::ostringstream text;
    text << std::ifstream(PathOf(name), std::ios::binary).rdbuf();
    return text.str();
}

bool TempFolder::HasFile(std::string_view name) const
{
    return fs::exists(PathOf(name));
}

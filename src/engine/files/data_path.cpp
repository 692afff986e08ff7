/*
 * Turns a game file name into a disk path by walking it step by step from the program folder,
 * matching each step against the disk without regard to case.
 */
#include "engine/files/data_path.h"

#include "engine/base/strings.h"
#include "host/host.h"
#include "host/system_info.h"

#include <dirent.h>

#include <algorithm>
#include <filesystem>
#include <memory>

namespace fs = std::filesystem;

namespace {

fs::path FindInFolder(const fs::path& folder, const fs::path& name)
{
    std::error_code error;
    fs::path asWritten = folder / name;
    // The exact spelling wins, and the folder is listed only when it fails.
    if (fs::exists(asWritten, error))
        return asWritten;

    // A std::filesystem::directory_iterator would end the program when memory runs out.
    const std::unique_ptr<DIR, int (*)(DIR*)> listing(opendir(folder.c_str()), closedir);
    // A folder that cannot be opened counts as empty, and the name is returned as written.
    while (const dirent* entry = listing ? readdir(listing.get()) : nullptr) {
        if (EqualsNoCase(entry->d_name, name.native()))
            return folder / entry->d_name;
    }
    return asWritten;
}

fs::path ToPath(std::u16string_view name)
{
    std::string path = ToUtf8(name);
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

}  // namespace

std::string GetDataFilePath(std::u16string_view name, std::u16string_view subfolder)
{
    fs::path path = g_Host->GetSystemInfo().ProgramFolder();
    // An absolute name discards the subfolder, and its root step then replaces the program folder.
    for (const fs::path& step : ToPath(subfolder) / ToPath(name))
        path = FindInFolder(path, step);
    return path;
}

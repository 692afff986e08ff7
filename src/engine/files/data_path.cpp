#include "engine/files/data_path.h"

#include "engine/base/strings.h"
#include "host/host.h"
#include "host/system_info.h"

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

fs::path FindInFolder(const fs::path& folder, const fs::path& name)
{
    std::error_code error;
    fs::path asWritten = folder / name;
    if (fs::exists(asWritten, error))
        return asWritten;

    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        if (EqualsNoCase(entry->path().filename().native(), name.native()))
            return entry->path();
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
    for (const fs::path& step : ToPath(subfolder) / ToPath(name))
        path = FindInFolder(path, step);
    return path;
}

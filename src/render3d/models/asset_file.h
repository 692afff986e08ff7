#pragma once

#include "engine/base/strings.h"
#include "engine/files/file_system.h"

#include <optional>
#include <string_view>

// The file of a model or a texture. Its name may be padded with blanks.
inline std::optional<FileData> LoadAssetFile(const std::u16string& folder, std::string_view name)
{
    return g_StaticFileSystem->LoadFile(folder + StrToWStr(name.substr(0, name.find_last_not_of(' ') + 1)));
}

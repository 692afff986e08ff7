#pragma once

#include "engine/base/strings.h"
#include "engine/files/file_system.h"
#include "tests/support/default_data.h"

// The default layout with one value in place of all of its own.
inline std::string LayoutFilledWith(std::string_view value)
{
    const DefaultDataDevice device;
    const auto file = g_FileSystem->LoadFile(u"ui/menu_layout.ini");
    std::string layout;
    for (const std::string_view line : SplitAt(file->Text(), '\n')) {
        const size_t equals = line.find('=');
        layout += line.substr(0, equals);
        layout += equals == std::string_view::npos ? "\n" : "= " + std::string(value) + "\n";
    }
    return layout;
}

#pragma once

#include <string>
#include <string_view>

// The path on disk of a file beside the program, or in a subfolder there. A name that begins with a slash is absolute.
// Names use either slash and any case: each step takes the spelling that the disk has, where it has one.
std::string GetDataFilePath(std::u16string_view name, std::u16string_view subfolder = {});

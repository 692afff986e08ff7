/*
 * Reads sources and works out archive names from a source's own name, without a look at the disk.
 */
#include "tools/makedata/source.h"

#include <fstream>
#include <sstream>

DataFile TextFile(std::string name, std::string_view text)
{
    return {std::move(name), ToBytes(text)};
}

std::string Source::Read() const
{
    std::ifstream file(Path(), std::ios::binary);
    if (!file)
        throw SourceError("cannot read " + name);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::string Source::Beside(std::string_view file) const
{
    // Seen from ui/menu.svg, `../icons/ok.bmp` becomes icons/ok.bmp.
    return (std::filesystem::path(name).parent_path() / file).lexically_normal().generic_string();
}

std::string Source::Stem() const
{
    return std::filesystem::path(name).stem().string();
}

#pragma once

#include "tools/formats/byte_writer.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// One file of the archive. Its name uses forward slashes.
struct DataFile {
    std::string name;
    Bytes bytes;

    bool operator==(const DataFile&) const = default;
};

using DataFiles = std::vector<DataFile>;

DataFile TextFile(std::string name, std::string_view text);

// Why a source cannot be built. The pipeline puts the source's name in front of the reason.
class SourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A file in the folder of sources, which is laid out like the archive.
struct Source {
    std::filesystem::path root;
    std::string name;  // below the root, with forward slashes

    std::filesystem::path Path() const { return root / name; }
    std::string Read() const;

    // The archive name of a file in this source's folder.
    std::string Beside(std::string_view file) const;
    // The file name without folder and extension.
    std::string Stem() const;
};

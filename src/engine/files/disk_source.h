#pragma once

#include "engine/files/file_source.h"

// The loose files beside the program.
class CDiskSource final : public CFileSource {
public:
    std::unique_ptr<FileHandle> Open(std::u16string_view name) override;
    // An empty file counts as missing.
    std::optional<FileData> LoadFile(std::u16string_view name) override;

    // Replaces a file in one step: after a failure or a crash the old one is still whole. Returns whether it did.
    static bool SaveFile(std::u16string_view name, std::span<const uint8_t> bytes);
    static bool SaveFile(std::u16string_view name, std::string_view text);

    // Frees a name by renaming its file to the first of name.1, name.2 ... that is not taken. True also without a file.
    static bool SetAside(std::u16string_view name);
};

#pragma once

#include "engine/files/file_source.h"

#include <string>
#include <unordered_map>

// The entries of data.zip beside the program. A missing or damaged archive simply holds nothing.
// One entry is open at a time: once another has been opened, the first one's handle reads no more.
class CArchiveSource final : public CFileSource {
public:
    CArchiveSource() { Mount(); }
    CArchiveSource(const CArchiveSource&) = delete;
    CArchiveSource& operator=(const CArchiveSource&) = delete;
    ~CArchiveSource() override { Unmount(); }

    std::unique_ptr<FileHandle> Open(std::u16string_view name) override;

private:
    class EntryFile;

    struct Entry {
        uint64_t directoryOffset;
        uint64_t number;
        size_t size;
    };

    void Mount();
    void Unmount();
    void IndexCurrentEntry();

    void* zip = nullptr;
    std::unordered_map<std::string, Entry> entries;  // by name in upper case, with forward slashes
    const EntryFile* openFile = nullptr;
};

#pragma once

#include "engine/base/ptr_array.h"
#include "engine/files/file_source.h"

// Where all data come from: the loose files beside the program first, then data.zip. Names use either slash and any
// case. A file that no source has is no error here; the caller decides.
class CFileSystem : public Pooled {
public:
    CFileSystem();

    std::optional<FileData> LoadFile(std::u16string_view name);
    // Unlike LoadFile, this takes an empty loose file as it is.
    std::unique_ptr<FileHandle> Open(std::u16string_view name);

private:
    PtrArray<CFileSource> sources;
};

// Serves models, textures and compiled scripts, from the program's start to its end.
extern std::unique_ptr<CFileSystem> g_StaticFileSystem;
// Serves everything else. It lives as long as the application does.
extern std::unique_ptr<CFileSystem> g_FileSystem;

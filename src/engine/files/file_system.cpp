/*
 * Asks the sources in the order the constructor adds them and returns the first answer, so a loose
 * file hides an archived one of the same name.
 */
#include "engine/files/file_system.h"

#include "engine/files/archive_source.h"
#include "engine/files/disk_source.h"

std::unique_ptr<CFileSystem> g_StaticFileSystem;
std::unique_ptr<CFileSystem> g_FileSystem;

CFileSystem::CFileSystem()
{
    sources.Append(std::make_unique<CDiskSource>());
#ifndef VESPERON_LOOSE_FILES_ONLY
    sources.Append(std::make_unique<CArchiveSource>());
#endif
}

std::optional<FileData> CFileSystem::LoadFile(std::u16string_view name)
{
    // An empty loose file gives nothing here, so the next source is asked.
    for (CFileSource& source : sources) {
        if (auto data = source.LoadFile(name))
            return data;
    }
    return std::nullopt;
}

std::unique_ptr<FileHandle> CFileSystem::Open(std::u16string_view name)
{
    for (CFileSource& source : sources) {
        if (auto file = source.Open(name))
            return file;
    }
    return nullptr;
}

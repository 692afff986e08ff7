/*
 * Reads loose files through stdio and replaces them by way of a draft. SaveFile writes the whole
 * draft to the disk first, then renames it over the old file, then syncs the folder; a failure
 * before the rename leaves the old file untouched. Names pass through GetDataFilePath first, so
 * drafts and files set aside land beside the file itself.
 */
#include "engine/files/disk_source.h"

#include "engine/files/data_path.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

struct StreamCloser {
    void operator()(std::FILE* stream) const { std::fclose(stream); }
};
using Stream = std::unique_ptr<std::FILE, StreamCloser>;

class DiskFile final : public FileHandle {
public:
    DiskFile(Stream opened, size_t fileSize) : FileHandle(fileSize), stream(std::move(opened)) {}

private:
    size_t ReadNext(std::span<uint8_t> into) override { return std::fread(into.data(), 1, into.size(), stream.get()); }

    Stream stream;
};

bool WriteThrough(const std::string& path, std::span<const uint8_t> bytes)
{
    Stream stream(std::fopen(path.c_str(), "wb"));
    // fwrite returns 0 for no bytes, so an empty file skips it. Closing can fail as well and
    // counts; release keeps the deleter from closing a second time.
    return stream && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, stream.get()) == 1) &&
           std::fflush(stream.get()) == 0 && fsync(fileno(stream.get())) == 0 && std::fclose(stream.release()) == 0;
}

// Makes a rename last through a loss of power, where the disk allows it. Either file is whole without it.
void SyncFolderOf(const fs::path& path)
{
    const int folder = open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        fsync(folder);
        close(folder);
    }
}

}  // namespace

std::unique_ptr<FileHandle> CDiskSource::Open(std::u16string_view name)
{
    const std::string path = GetDataFilePath(name);
    // With an error code, a missing file gives null rather than an exception.
    std::error_code error;
    const uintmax_t size = fs::file_size(path, error);
    if (error || size > FileHandle::MaxSize)
        return nullptr;

    Stream stream(std::fopen(path.c_str(), "rb"));
    return stream ? std::make_unique<DiskFile>(std::move(stream), static_cast<size_t>(size)) : nullptr;
}

std::optional<FileData> CDiskSource::LoadFile(std::u16string_view name)
{
    const auto file = Open(name);
    // A file that became shorter after Open measured it gives nothing, as ReadRest wants the full
    // size.
    return file && file->Size() > 0 ? file->ReadRest() : std::nullopt;
}

bool CDiskSource::SaveFile(std::u16string_view name, std::span<const uint8_t> bytes)
{
    const std::string path = GetDataFilePath(name);
    const std::string draft = path + ".tmp";
    if (!WriteThrough(draft, bytes) || std::rename(draft.c_str(), path.c_str()) != 0) {
        unlink(draft.c_str());
        return false;
    }
    SyncFolderOf(path);
    return true;
}

bool CDiskSource::SaveFile(std::u16string_view name, std::string_view text)
{
    return SaveFile(name, {reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

bool CDiskSource::SetAside(std::u16string_view name)
{
    const std::string path = GetDataFilePath(name);
    std::error_code error;
    // With name.1 taken, the file becomes name.2. ENOENT from the rename means there was no file,
    // so the name is free already.
    for (int32_t number = 1;; ++number) {
        const std::string aside = path + '.' + std::to_string(number);
        if (!fs::exists(aside, error))
            return std::rename(path.c_str(), aside.c_str()) == 0 || errno == ENOENT;
    }
}

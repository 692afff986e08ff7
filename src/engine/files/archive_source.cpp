/*
 * Serves files out of a zip archive through minizip. Mount walks the archive once and indexes each
 * usable entry by its normalised name; Open looks a name up there and jumps straight to the entry.
 * All handles read through the same zip handle, which has one current entry, and openFile tells
 * which of them owns it. The handles refer back to the source, so it must outlive them.
 */
#include "engine/files/archive_source.h"

#include "engine/base/strings.h"
#include "engine/files/data_path.h"

#include <minizip/unzip.h>

namespace {

constexpr size_t NameLimit = 256;

std::string IndexKey(std::string_view name)
{
    std::string key = ToUpper(name);
    std::replace(key.begin(), key.end(), '\\', '/');
    return key;
}

}  // namespace

class CArchiveSource::EntryFile final : public FileHandle {
public:
    EntryFile(CArchiveSource& source, size_t fileSize) : FileHandle(fileSize), archive(source)
    {
        archive.openFile = this;
    }

    ~EntryFile() override
    {
        // A handle that has been superseded must not close the entry, which by now belongs to
        // another.
        if (archive.openFile == this)
            Close();
    }

private:
    size_t ReadNext(std::span<uint8_t> into) override
    {
        if (archive.openFile != this)
            return 0;
        const int count = unzReadCurrentFile(archive.zip, into.data(), static_cast<unsigned>(into.size()));
        if (count < 0)
            return 0;
        // The entry is closed as soon as its last bytes are read, because minizip reports a wrong
        // checksum only on closing. That last read then returns 0.
        const bool atEnd = static_cast<size_t>(count) == Remaining();
        return atEnd && !Close() ? 0 : static_cast<size_t>(count);
    }

    // Fails when the entry was read to its end and its checksum is wrong.
    bool Close()
    {
        archive.openFile = nullptr;
        return unzCloseCurrentFile(archive.zip) == UNZ_OK;
    }

    CArchiveSource& archive;
};

std::unique_ptr<FileHandle> CArchiveSource::Open(std::u16string_view name)
{
    const auto found = entries.find(IndexKey(WStrToStr(name)));
    if (found == entries.end())
        return nullptr;

    // This cuts off the earlier handle even if the new entry fails to open. minizip closes the old
    // entry itself when it opens the next.
    openFile = nullptr;
    const Entry& entry = found->second;
    const unz64_file_pos place{entry.directoryOffset, entry.number};
    if (unzGoToFilePos64(zip, &place) != UNZ_OK || unzOpenCurrentFile(zip) != UNZ_OK)
        return nullptr;
    return std::make_unique<EntryFile>(*this, entry.size);
}

// minizip's own search is linear and tells the two slashes apart, hence the index.
void CArchiveSource::Mount()
{
    zip = unzOpen64(GetDataFilePath(u"data.zip").c_str());
    if (!zip)
        return;
    for (int result = unzGoToFirstFile(zip); result == UNZ_OK; result = unzGoToNextFile(zip))
        IndexCurrentEntry();
}

void CArchiveSource::Unmount()
{
    if (zip)
        unzClose(zip);
}

void CArchiveSource::IndexCurrentEntry()
{
    unz_file_info64 info;
    unz64_file_pos place;
    char name[NameLimit];
    if (unzGetCurrentFileInfo64(zip, &info, name, sizeof name, nullptr, 0, nullptr, 0) != UNZ_OK ||
        unzGetFilePos64(zip, &place) != UNZ_OK)
        return;
    // A name of 256 characters or more did not fit the buffer with its terminator, so the entry is
    // left out.
    if (info.size_filename >= NameLimit || info.uncompressed_size > FileHandle::MaxSize)
        return;

    const Entry entry{place.pos_in_zip_directory, place.num_of_file, static_cast<size_t>(info.uncompressed_size)};
    // When names differ only in case or slashes, the first entry in the archive is kept.
    entries.try_emplace(IndexKey({name, info.size_filename}), entry);
}

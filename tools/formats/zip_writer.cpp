/*
 * Writes a map of names and bytes as a zip archive through minizip. Entries go in the map's sorted
 * order and carry a fixed date, so the time of the run doesn't show in the output.
 */
#include "tools/formats/zip_writer.h"

#include <minizip/zip.h>

namespace {

bool WriteEntry(zipFile zip, const std::string& name, const Bytes& bytes)
{
    zip_fileinfo info{};
    info.tmz_date.tm_year = 1980;
    info.tmz_date.tm_mday = 1;
    if (zipOpenNewFileInZip(zip, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                            Z_DEFAULT_COMPRESSION) != ZIP_OK)
        return false;
    const bool written = zipWriteInFileInZip(zip, bytes.data(), static_cast<unsigned>(bytes.size())) == ZIP_OK;
    return zipCloseFileInZip(zip) == ZIP_OK && written;
}

}  // namespace

bool WriteZip(const std::string& path, const std::map<std::string, Bytes>& entries)
{
    zipFile zip = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
    if (!zip)
        return false;
    bool written = true;
    // After a failure the remaining entries are skipped, but the archive is still closed, which
    // frees its handle.
    for (const auto& [name, bytes] : entries)
        written = written && WriteEntry(zip, name, bytes);
    return zipClose(zip, nullptr) == ZIP_OK && written;
}

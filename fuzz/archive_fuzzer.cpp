/*
 * Reads the input as a zip archive, trying three entry names by handle and by whole file.
 */
#include "engine/files/archive_source.h"
#include "fuzz/support/harness.h"
#include "tests/support/test_device.h"

#include <array>
#include <filesystem>

// The names are those of the seeds' entries.
void Exercise(Input input)
{
    std::filesystem::remove(Device().PathOf("data.zip"));
    Device().WriteFile("data.zip", input);

    CArchiveSource archive;
    for (const std::u16string_view name : {u"config/weapons.def", u"FONTS\\sp_age_12.fnt", u"fonts/sp_age_12.txt"}) {
        const std::unique_ptr<FileHandle> interrupted = archive.Open(name);
        std::array<uint8_t, 16> start;
        if (interrupted)
            interrupted->Read(start);
        // Comes between two reads through the open handle, so that the two ways of reading
        // interleave.
        archive.LoadFile(name);
        if (interrupted)
            interrupted->ReadRest();
    }
}

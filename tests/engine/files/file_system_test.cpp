/*
 * Checks how a name is looked up among loose files and the entries of a zip archive, and what a
 * failed save leaves behind. The fixture gives each test its own device with a small archive.
 * Loose files take effect when written, but a changed archive needs a Remount.
 */
#include "engine/files/disk_source.h"
#include "engine/files/file_system.h"
#include "tests/support/test_device.h"
#include "tools/formats/zip_writer.h"

#include <gtest/gtest.h>

namespace {

std::string Load(std::u16string_view name)
{
    const auto file = g_FileSystem->LoadFile(name);
    return file ? std::string(file->Text()) : "missing";
}

struct Files : testing::Test {
    Files()
    {
        // The second entry is stored with a backslash and capitals, so the lookup has to level out
        // both the stored and the requested name.
        WriteZip(device.PathOf("data.zip"), {{"ui/both.txt", ToBytes("packed")}, {"UI\\Only.txt", ToBytes("only")}});
        device.Remount();
    }

    TestDevice device;
};

TEST_F(Files, ALooseFileWinsInEitherSlashAndAnyCase)
{
    device.WriteFile("Ui/Both.TXT", "loose");
    for (const char16_t* name : {u"ui/both.txt", u"UI\\BOTH.txt"})
        EXPECT_EQ(Load(name), "loose");
    for (const char16_t* name : {u"ui/only.txt", u"ui\\ONLY.TXT"})
        EXPECT_EQ(Load(name), "only");
    for (const char16_t* name : {u"ui/neither.txt", u"ui", u""})
        EXPECT_EQ(Load(name), "missing");
}

TEST_F(Files, AnEmptyLooseFileHidesTheEntryOnlyFromOpen)
{
    device.WriteFile("ui/both.txt", "");
    // LoadFile passes over an empty loose file and goes on to the archive, whereas Open stops at
    // it.
    EXPECT_EQ(Load(u"ui/both.txt"), "packed");
    EXPECT_EQ(g_FileSystem->Open(u"ui/both.txt")->Size(), 0u);
}

TEST_F(Files, AnEntryIsReadInPiecesUntilAnotherIsOpened)
{
    uint8_t piece[4];
    auto first = g_FileSystem->Open(u"ui/only.txt");
    // Opening a second entry ends the first: it reads 0 bytes from now on, and closing it must not
    // disturb the second.
    const auto second = g_FileSystem->Open(u"ui/both.txt");
    EXPECT_EQ(first->Read(piece), 0u);
    first.reset();

    // "packed" has 6 bytes, so a buffer of 4 takes "pack", then "ed", then nothing. The last read
    // leaves the buffer alone, which is why piece[1] is still 'd'.
    for (const size_t expected : {4, 2, 0})
        EXPECT_EQ(second->Read(piece), expected);
    EXPECT_EQ(piece[1], 'd');
}

TEST_F(Files, ADamagedArchiveNeverYieldsWrongContents)
{
    const std::string whole = device.ReadFile("data.zip");
    const auto loadFrom = [&](const std::string& archive) {
        device.WriteFile("data.zip", archive);
        device.Remount();
        return Load(u"ui/both.txt");
    };

    // For each position, one archive has that byte changed and another ends just before it. Both
    // the right text and "missing" will do, but nothing else.
    for (size_t i = 0; i < whole.size(); ++i) {
        std::string corrupt = whole;
        corrupt[i] ^= 0x55;
        for (const std::string& loaded : {loadFrom(corrupt), loadFrom(whole.substr(0, i))})
            EXPECT_TRUE(loaded == "packed" || loaded == "missing") << "byte " << i;
    }
    // A zip's directory is at its end, so half an archive has no entries to find.
    EXPECT_EQ(loadFrom(whole.substr(0, whole.size() / 2)), "missing");
}

TEST_F(Files, AFailedSaveLeavesTheOldFile)
{
    ASSERT_TRUE(CDiskSource::SaveFile(u"kept.ini", "old"));
    // A folder now has the name of the draft, so the draft cannot be written and the old file is
    // never touched.
    device.WriteFile("kept.ini.tmp/in the way", "");

    EXPECT_FALSE(CDiskSource::SaveFile(u"kept.ini", "new"));
    EXPECT_EQ(Load(u"kept.ini"), "old");
}

TEST_F(Files, ASaveFailsWhenItsDraftCannotTakeTheFilesPlace)
{
    // Here the draft can be written, but a folder that is not empty stands in its place. The save
    // must then fail and remove its draft.
    device.WriteFile("taken.ini/by a folder", "old");

    EXPECT_FALSE(CDiskSource::SaveFile(u"taken.ini", "new"));
    EXPECT_EQ(Load(u"taken.ini/by a folder"), "old");
    EXPECT_FALSE(device.HasFile("taken.ini.tmp"));
}

}  // namespace

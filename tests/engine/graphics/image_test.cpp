/*
 * Feeds bitmap files made in memory to LoadImageFile, then checks the colour conversion and the
 * image cache. RawBmp sets single header fields for odd and damaged files, while the Write
 * functions make regular ones. The cache tests read through the test device's file system and look
 * at which entries are shared, which are kept, and which failures are fatal.
 */
#include "engine/base/fatal.h"
#include "engine/graphics/bmp_reader.h"
#include "engine/graphics/image_cache.h"
#include "tests/support/picture_files.h"
#include "tests/support/test_device.h"
#include "tools/formats/bmp_writer.h"

#include <gtest/gtest.h>

namespace {

using Pixels = std::vector<Pixel>;

// A file built field by field; `rest` is whatever follows the first 40 bytes of the information header.
struct RawBmp {
    Bytes File() const
    {
        // The pixel offset in the file header stays zero, so the pixels have to be found from the
        // header size and the palette.
        ByteWriter file;
        file.Text("BM").Zeros(12).U32(infoSize).U32(width).U32(height).U16(1).U16(bitCount).U32(compression);
        return file.Zeros(12).U32(colorsUsed).U32(0).Append(rest).Result();
    }

    int32_t width = 1;
    int32_t height = 1;
    int32_t bitCount = 24;
    int32_t infoSize = 40;
    int32_t compression = 0;
    int32_t colorsUsed = 0;
    Bytes rest = Bytes(4096);
};

Pixels PixelsOf(const Bytes& file, ImageFlags flags = 0)
{
    const auto image = LoadImageFile(file, flags);
    return image ? Pixels(image->pixels.begin(), image->pixels.end()) : Pixels{};
}

class Images : public testing::Test {
protected:
    TestDevice device;
};

TEST_F(Images, DecodesEveryDepthBottomUpWithItsPadding)
{
    // Palette entries are stored as blue, green, red and a spare byte. The first row in the file,
    // with indices 0, 1, 0, is the bottom one. Each row fills 4 bytes, so the 9s are padding.
    const RawBmp nibbles{.width = 3,
                         .height = 2,
                         .bitCount = 4,
                         .colorsUsed = 2,
                         .rest = {255, 0, 0, 0, 0, 0, 255, 0, 0x01, 0x0F, 9, 9, 0x10, 0xF0, 9, 9}};
    EXPECT_EQ(PixelsOf(nibbles.File()), (Pixels{0xF800, 0x001F, 0, 0x001F, 0xF800, 0x001F}))
        << "an index past the palette is black";

    const RawBmp words{.height = 2, .bitCount = 16, .rest = {0xFF, 0x7F, 9, 9, 0x00, 0x7C, 9, 9}};
    EXPECT_EQ(PixelsOf(words.File()), (Pixels{0xF800, 0xFFDF}));

    const RawBmp longHeader{.infoSize = 44, .rest = {9, 9, 9, 9, 0, 255, 0, 9}};
    EXPECT_EQ(PixelsOf(longHeader.File()), (Pixels{0x07E0}));

    // The pixel follows all 300 entries, though 8 bits can't address that many. Its index 1 picks
    // the entry whose blue is byte 4.
    RawBmp longPalette{.bitCount = 8, .colorsUsed = 300};
    longPalette.rest[4] = 255;
    longPalette.rest[300 * 4] = 1;
    EXPECT_EQ(PixelsOf(longPalette.File()), (Pixels{0x001F}));

    const BmpColor colors[] = {{255, 0, 0, 255}, {0, 255, 0, 250}, {0, 0, 255, 0}};
    const uint8_t indices[] = {0, 1, 2};
    for (const Bytes& file : {WriteBmp8(1, indices, colors), WriteBmp24(1, colors), WriteBmp32(1, colors)})
        EXPECT_EQ(PixelsOf(file), (Pixels{0xF800, 0x07E0, 0x001F}));
    EXPECT_EQ(PixelsOf(WriteBmp8(1, indices, colors), IMAGE_INVERT), (Pixels{0x07FF, 0xF81F, 0xFFE0}));

    const auto translucent = LoadImageFile(WriteBmp32(1, colors));
    EXPECT_EQ(Bytes(translucent->alpha.begin(), translucent->alpha.end()), (Bytes{32, 31, 0}));
    EXPECT_FALSE(LoadImageFile(WriteBmp24(1, colors))->HasAlpha());
}

TEST_F(Images, RefusesDamagedAndUnsupportedFiles)
{
    const RawBmp refused[] = {
        {.width = 0},
        {.width = -1},
        {.height = -1},
        {.width = 0x40000000, .height = 4},
        {.height = 2000},
        {.bitCount = 1},
        {.bitCount = 0},
        {.infoSize = 12},
        {.infoSize = -1},
        {.compression = 1},
        {.bitCount = 8, .colorsUsed = 0x40000001},
    };
    // The unchanged file loads, so a refusal below comes from the fields that a case sets. A width
    // of 0x40000000 times 4 rows, and 0x40000001 palette entries of 4 bytes, both overflow 32
    // bits; 2000 rows need 8000 bytes where 4096 follow.
    ASSERT_TRUE(LoadImageFile(RawBmp{}.File()));
    for (const RawBmp& bmp : refused)
        EXPECT_FALSE(LoadImageFile(bmp.File())) << &bmp - refused;

    const Bytes whole = WriteBmp8(3, Bytes(6), {});
    for (size_t size = 0; size < whole.size(); ++size)
        ASSERT_FALSE(LoadImageFile(Bytes(whole.data(), whole.data() + size))) << size;
}

TEST(ConvertColor, AppliesEffectsThenCorrectionThenTheFormat)
{
    EXPECT_EQ(ConvertColor(IMAGE_RGB555, 255, 128, 0), 0x7E00);
    EXPECT_EQ(ConvertColor(IMAGE_RGB444 | IMAGE_NO_GREEN, 255, 128, 16), 0x0F01);
    // Inverting gives 255, 128 and 64, then red is cleared, and grey comes last, since red ends up
    // equal to the others.
    EXPECT_EQ(ConvertColor(IMAGE_RGB444 | IMAGE_INVERT | IMAGE_NO_RED | GRAYSCALE, 0, 127, 191), 0x0555);
    EXPECT_EQ(ConvertColor(GRAYSCALE, 255, 255, 255), 0);

    constexpr ImageFlags Corrected = IMAGE_RGB565 | COLORCORRECT;
    EXPECT_EQ(ConvertColor(Corrected, 200, 100, 8), RgbToPixel(200, 100, 8));
    // Contrast 256 doubles the distance from 128, and brightness 144 moves the middle: 100 becomes
    // 144 - 56 = 88.
    EXPECT_EQ(ConvertColor(Corrected, 200, 100, 8, {.brightness = 144, .contrast = 256}), RgbToPixel(255, 88, 0));
    // The key colour passes uncorrected; otherwise keyed pixels would no longer match it.
    EXPECT_EQ(ConvertColor(Corrected, 248, 0, 248, {.brightness = 200}), ColorKey);
}

TEST_F(Images, AreSharedByNameAndFlagsUntilTheLastUserGoes)
{
    WriteImage(device, "art/a.bmp", 2, 2, 0x1234);
    ImageRef first = g_ImageCache->Get(u"art/a.bmp", 0);
    // Letter case is ignored after the first character but counts in the first.
    EXPECT_EQ(g_ImageCache->Get(u"aRT/A.BMP", 0), first);
    EXPECT_NE(g_ImageCache->Get(u"Art/a.bmp", 0), first);
    EXPECT_NE(g_ImageCache->Get(u"art/a.bmp", COLORCORRECT), first);

    first.reset();
    EXPECT_FALSE(g_ImageCache->FindEntry(u"art/a.bmp", 0));
}

TEST_F(Images, ThatAreKeptUnusedGoWithAPurge)
{
    // Images without a user stay until a purge, except one whose name starts with '@', which goes
    // at once.
    CImageCache cache(*g_FileSystem, KeepUnused::Yes);
    for (const auto* name : {"idle", "used", "@passing"})
        WriteImage(device, name, 1, 1, 0);
    const ImageRef used = cache.Get(u"used", 0);
    cache.Get(u"idle", 0);
    cache.Get(u"@passing", 0);
    EXPECT_TRUE(cache.FindEntry(u"idle", 0));
    EXPECT_FALSE(cache.FindEntry(u"@passing", 0));

    cache.PurgeUnused();
    EXPECT_FALSE(cache.FindEntry(u"idle", 0));
    EXPECT_EQ(cache.FindEntry(u"used", 0), used);
}

TEST_F(Images, AreFatalWhenMissingOrWhenRequiredAndUnreadable)
{
    // Get returns nothing for an unreadable file, but a missing one is fatal unless the caller
    // asks for quiet. Require makes the unreadable one fatal too.
    device.WriteFile("text.bmp", "no picture");
    EXPECT_FALSE(g_ImageCache->Get(u"gone.bmp", 0, IfMissing::Quiet));
    EXPECT_FALSE(g_ImageCache->Get(u"text.bmp", 0));
    EXPECT_THROW(g_ImageCache->Get(u"gone.bmp", 0), FatalExit);
    EXPECT_THROW(g_ImageCache->Require(u"text.bmp", 0), FatalExit);
}

}  // namespace

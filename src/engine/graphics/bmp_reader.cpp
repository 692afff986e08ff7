/*
 * Turns the bytes of a BMP into a CImage in one pass from front to back. LoadImageFile checks the
 * signature and settles the pixel format; ReadBmp then reads header, palette and rows in the order
 * in which they are stored, since they share one ByteReader whose position carries over from step
 * to step. The reader remembers a failed check, so ReadHeader and ReadPalette return plain values
 * and ReadBmp asks once, before it allocates the image.
 */
#include "engine/graphics/bmp_reader.h"

#include "engine/base/byte_reader.h"

#include <array>

namespace {

// The fields that ReadHeader takes, from the info size to the important colours, add up to 40
// bytes.
constexpr uint32_t InfoHeaderSize = 40;
constexpr size_t PaletteEntrySize = 4;
constexpr uint8_t NearlyOpaque = 250;

// An index past the file's own entries is black.
using Palette = std::array<Pixel, 256>;

struct BmpHeader {
    // Rows are padded to four bytes: 3 pixels of 24 bits are 72 bits, and (72 + 31) / 32 * 4 = 12
    // bytes, 9 of them pixels.
    size_t RowSize() const { return (static_cast<size_t>(width) * bitCount + 31) / 32 * 4; }

    int32_t width = 0;
    int32_t height = 0;
    int32_t bitCount = 0;
    uint32_t colorsUsed = 0;
};

bool IsValidSide(int32_t side)
{
    // A negative height, the mark of a top-down BMP, fails here too.
    return side > 0 && side <= CImage::MaxSide;
}

bool IsSupportedDepth(int32_t bitCount)
{
    return bitCount == 4 || bitCount == 8 || bitCount == 16 || bitCount == 24 || bitCount == 32;
}

BmpHeader ReadHeader(ByteReader& file)
{
    BmpHeader header;
    file.Skip(12);  // the file's size and the offset of the pixels, which always follow the palette
    const uint32_t infoSize = file.U32();
    header.width = file.I32();
    header.height = file.I32();
    file.Skip(2);  // planes
    header.bitCount = file.U16();
    const bool compressed = file.U32() != 0;
    file.Skip(12);  // the pixels' size and the resolution
    header.colorsUsed = file.U32();
    file.Skip(4);  // important colours

    // A longer header has its extra fields skipped; a shorter one fails before the unsigned
    // subtraction could wrap.
    if (file.Require(infoSize >= InfoHeaderSize))
        file.Skip(infoSize - InfoHeaderSize);
    file.Require(!compressed && IsSupportedDepth(header.bitCount));
    file.Require(IsValidSide(header.width) && IsValidSide(header.height));
    return header;
}

Pixel ConvertBgr(const uint8_t* bgr, ImageFlags flags)
{
    return flags == IMAGE_RGB565 ? RgbToPixel(bgr[2], bgr[1], bgr[0]) : ConvertColor(flags, bgr[2], bgr[1], bgr[0]);
}

Pixel ConvertRgb555(const uint8_t* bytes, ImageFlags flags)
{
    const int32_t word = bytes[0] | bytes[1] << 8;
    const auto channel = [word](int32_t shift) { return static_cast<uint8_t>((word >> shift & 0x1F) << 3); };
    const uint8_t bgr[] = {channel(0), channel(5), channel(10)};
    return ConvertBgr(bgr, flags);
}

Palette ReadPalette(ByteReader& file, const BmpHeader& header, ImageFlags flags)
{
    Palette palette{};
    if (header.bitCount > 8)
        return palette;

    // Zero stands for a full palette: 16 entries at 4 bits, 256 at 8.
    const uint32_t count = header.colorsUsed != 0 ? header.colorsUsed : 1u << header.bitCount;
    if (!file.RequireRecords(count, PaletteEntrySize))
        return palette;

    // Entries past the 256th are consumed as well, though not stored, so that the reader ends up
    // at the first row of pixels.
    const auto entries = file.Bytes(count * PaletteEntrySize);
    for (size_t i = 0; i < count && i < palette.size(); ++i)
        palette[i] = ConvertBgr(&entries[i * PaletteEntrySize], flags);
    return palette;
}

void DecodeRow(std::span<Pixel> row, const uint8_t* bytes, int32_t bitCount, const Palette& palette, ImageFlags flags)
{
    const auto decode = [row](auto pixelAt) {
        for (size_t x = 0; x < row.size(); ++x)
            row[x] = pixelAt(x);
    };
    switch (bitCount) {
    // The high half of a byte is the left pixel: 0x2F gives entry 2, then entry 15.
    case 4: return decode([&](size_t x) { return palette[x % 2 == 0 ? bytes[x / 2] >> 4 : bytes[x / 2] & 0xF]; });
    case 8: return decode([&](size_t x) { return palette[bytes[x]]; });
    case 16: return decode([&](size_t x) { return ConvertRgb555(bytes + 2 * x, flags); });
    case 24: return decode([&](size_t x) { return ConvertBgr(bytes + 3 * x, flags); });
    case 32: return decode([&](size_t x) { return ConvertBgr(bytes + 4 * x, flags); });
    }
}

void DecodeWeights(std::span<uint8_t> row, const uint8_t* bytes)
{
    for (size_t x = 0; x < row.size(); ++x) {
        const uint8_t alpha = bytes[4 * x + 3];
        // The shift alone gives at most 31, so 251 to 255 are raised to OpaqueWeight.
        row[x] = alpha > NearlyOpaque ? OpaqueWeight : alpha >> 3;
    }
}

std::unique_ptr<CImage> ReadBmp(ByteReader& file, ImageFlags flags)
{
    const BmpHeader header = ReadHeader(file);
    const Palette palette = ReadPalette(file, header, flags);
    // Checking the rows against the file's length first keeps a damaged header from causing a
    // large allocation.
    if (file.Failed() || !file.RequireRecords(header.height, header.RowSize()))
        return nullptr;

    auto image = std::make_unique<CImage>(header.width, header.height);
    if (header.bitCount == 32)
        image->AddAlphaPlane();

    const auto width = static_cast<size_t>(header.width);
    // The first row in the file is the bottom one of the picture.
    for (int32_t y = header.height - 1; y >= 0; --y) {
        const uint8_t* bytes = file.Bytes(header.RowSize()).data();
        DecodeRow({&image->At(0, y), width}, bytes, header.bitCount, palette, flags);
        if (image->HasAlpha())
            DecodeWeights({&image->alpha[image->IndexOf(0, y)], width}, bytes);
    }
    return image;
}

}  // namespace

std::unique_ptr<CImage> LoadImageFile(std::span<const uint8_t> file, ImageFlags flags)
{
    ByteReader reader(file);
    if (reader.Text(2) != "BM")
        return nullptr;

    // Without a format ConvertColor would return 0 for every pixel.
    if (!(flags & ImageFormatMask))
        flags |= IMAGE_RGB565;

    // With the game's neutral settings the correction would only cost time.
    return ReadBmp(reader, flags & ~COLORCORRECT);
}

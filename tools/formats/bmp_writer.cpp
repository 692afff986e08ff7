/*
 * Encodes pixels as BMP files with 8, 24 or 32 bits a pixel. The three public functions differ in
 * their palette and in the function that writes one pixel; WriteBmp builds the headers around the
 * rows that EncodeRows produces. The width must be positive, and the height follows from the
 * number of pixels.
 */
#include "tools/formats/bmp_writer.h"

namespace {

// These sizes must match the bytes that WriteBmp puts out, because the offset of the rows is
// computed from them.
constexpr size_t FileHeaderSize = 14;
constexpr size_t InfoHeaderSize = 40;

// A file stores its rows bottom-up, each padded to a multiple of four bytes.
template <typename T, typename PutPixel>
Bytes EncodeRows(size_t width, std::span<const T> pixels, PutPixel put)
{
    ByteWriter rows;
    for (size_t y = pixels.size() / width; y-- > 0;) {
        for (const T& pixel : pixels.subspan(y * width, width))
            put(rows, pixel);
        // Earlier rows are already multiples of four, so the total size pads just this row. Three
        // pixels of 24 bits take 9 bytes and get 3 zeros; the second row goes from 21 to 24.
        rows.Zeros(-rows.Size() % 4);
    }
    return rows.Result();
}

template <typename T, typename PutPixel>
Bytes WriteBmp(int32_t width, int32_t bitCount, const Bytes& palette, std::span<const T> pixels, PutPixel put)
{
    const Bytes rows = EncodeRows(static_cast<size_t>(width), pixels, put);
    // With a full palette this is 14 + 40 + 1024 = 1078, and without one 54.
    const auto rowsOffset = static_cast<int64_t>(FileHeaderSize + InfoHeaderSize + palette.size());
    const auto rowsSize = static_cast<int64_t>(rows.size());
    const auto height = static_cast<int64_t>(pixels.size()) / width;

    ByteWriter file;
    file.Text("BM").U32(rowsOffset + rowsSize).U32(0).U32(rowsOffset);
    file.U32(InfoHeaderSize).U32(width).U32(height).U16(1).U16(bitCount).U32(0).U32(rowsSize);
    file.Zeros(16);  // no resolution, and a full palette if there is one
    return file.Append(palette).Append(rows).Result();
}

// BMP stores blue first. The alpha is left to the caller, as 24-bit pixels have no room for it.
void PutColor(ByteWriter& out, BmpColor color)
{
    out.U8(color.blue).U8(color.green).U8(color.red);
}

}  // namespace

Bytes WriteBmp8(int32_t width, std::span<const uint8_t> indices, std::span<const BmpColor> palette)
{
    ByteWriter entries;
    // The header promises all 256 entries, so missing ones are filled with black and those beyond
    // 256 are ignored.
    for (size_t i = 0; i < BmpPaletteSize; ++i) {
        PutColor(entries, i < palette.size() ? palette[i] : BmpColor{});
        entries.U8(0);
    }
    return WriteBmp(width, 8, entries.Result(), indices, [](ByteWriter& out, uint8_t index) { out.U8(index); });
}

Bytes WriteBmp24(int32_t width, std::span<const BmpColor> pixels)
{
    return WriteBmp(width, 24, {}, pixels, PutColor);
}

Bytes WriteBmp32(int32_t width, std::span<const BmpColor> pixels)
{
    return WriteBmp(width, 32, {}, pixels, [](ByteWriter& out, BmpColor color) {
        PutColor(out, color);
        out.U8(color.alpha);
    });
}

/*
 * Encodes a picture as a PNG file by hand, with zlib for the packing and the checksums. Snapshot
 * does so only if the environment names a folder. SavePng then writes the signature and three
 * chunks, the middle one holding the rows from DeflatedRows.
 */
#include "tests/support/snapshot.h"

#include "tools/formats/byte_writer.h"

#include <zlib.h>

#include <cstdlib>
#include <fstream>

namespace {

// PNG stores its numbers with the highest byte first, so 16 is turned into 0x10000000 before it is
// written.
uint32_t BigEndian(size_t value)
{
    return __builtin_bswap32(static_cast<uint32_t>(value));
}

void AppendChunk(ByteWriter& png, std::string_view type, const Bytes& data)
{
    const Bytes body = ByteWriter().Text(type).Append(data).Result();
    // The length counts the data alone, but the checksum covers the type as well.
    png.U32(BigEndian(data.size())).Append(body).U32(BigEndian(crc32_z(0, body.data(), body.size())));
}

Bytes DeflatedRows(std::span<const Pixel> pixels, size_t width)
{
    constexpr int NoFilter = 0;
    ByteWriter rows;
    for (size_t i = 0; i < pixels.size(); ++i) {
        // PNG wants a filter byte before each row.
        if (i % width == 0)
            rows.U8(NoFilter);
        // Scales the channel to eight bits, so that its maximum becomes 255.
        rows.U8(RedOf(pixels[i]) * 255 / MaxRed);
        rows.U8(GreenOf(pixels[i]) * 255 / MaxGreen);
        rows.U8(BlueOf(pixels[i]) * 255 / MaxBlue);
    }

    // Goes in as the room available and comes back as the length used.
    uLongf size = compressBound(rows.Size());
    Bytes deflated(size);
    compress(deflated.data(), &size, rows.Result().data(), rows.Size());
    deflated.resize(size);
    return deflated;
}

void SavePng(const std::string& path, std::span<const Pixel> pixels, int32_t width)
{
    constexpr int BitsPerChannel = 8;
    constexpr int TrueColor = 2;
    const auto columns = static_cast<size_t>(width);

    ByteWriter header;
    // The three zeros select the standard compression and filtering, without interlacing.
    header.U32(BigEndian(columns)).U32(BigEndian(pixels.size() / columns)).U8(BitsPerChannel).U8(TrueColor).Zeros(3);

    ByteWriter png;
    png.Text("\x89PNG\r\n\x1A\n");
    AppendChunk(png, "IHDR", header.Result());
    AppendChunk(png, "IDAT", DeflatedRows(pixels, columns));
    AppendChunk(png, "IEND", {});
    std::ofstream(path, std::ios::binary) << std::string(png.Result().begin(), png.Result().end());
}

}  // namespace

void Snapshot(const std::string& name, std::span<const Pixel> pixels, int32_t width)
{
    if (const char* folder = std::getenv("VESPERON_SNAPSHOTS"))
        SavePng(std::string(folder) + "/" + name + ".png", pixels, width);
}

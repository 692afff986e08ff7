/*
 * Turns 8-bit BMP files into textures that are handed out by index. LoadTexture reads the header,
 * then seeks to the palette and to the texels, and asks only once, at the end, whether a step has
 * failed; until then nothing read may be relied on.
 */
#include "render3d/models/texture.h"

#include "engine/base/byte_reader.h"
#include "engine/graphics/color_conversion.h"
#include "render3d/models/asset_file.h"

#include <algorithm>
#include <bit>

AssetTable<G3DTexture> TextureTable;

namespace {

constexpr uint32_t InfoHeaderSize = 40;
constexpr size_t PaletteOffset = 54;

// Light only ever darkens a texel, so the lit colours start a little brighter.
constexpr ColorCorrection LitCorrection{.brightness = ColorCorrection{}.brightness + 15};

struct BmpHeader {
    size_t texelsOffset = 0;
    uint32_t side = 0;
};

bool IsTextureSide(uint32_t side)
{
    // A single set bit means a power of two, so 48 is refused, as is 0, which has none.
    return std::has_single_bit(side) && side >= 1 << G3DTexture::SmallestSizeClass &&
           side <= 1 << G3DTexture::LargestSizeClass;
}

BmpHeader ReadHeader(ByteReader& reader)
{
    BmpHeader header;
    reader.Require(reader.Text(2) == "BM");
    reader.Skip(8);  // the file's size, and two reserved fields
    header.texelsOffset = reader.U32() & 0xFFFF;
    reader.Require(reader.U32() == InfoHeaderSize);
    header.side = reader.U32();
    // A BMP stored from the top down has a negative height, which can't equal an allowed width, so
    // row 0 is the bottom row.
    reader.Require(reader.U32() == header.side && IsTextureSide(header.side));
    reader.Skip(2);                     // planes
    reader.Require(reader.U16() == 8);  // bits per pixel
    reader.Require(reader.U32() == 0);  // compression
    return header;
}

void ReadPalette(ByteReader& reader, G3DTexture& texture)
{
    // The palette directly follows the headers of 14 and 40 bytes, and all 256 entries are read.
    reader.Seek(PaletteOffset);
    for (size_t i = 0; i < texture.palette.size(); ++i) {
        const uint8_t blue = reader.U8();
        const uint8_t green = reader.U8();
        const uint8_t red = reader.U8();
        reader.Skip(1);

        const Pixel lit = ConvertColor(IMAGE_RGB565 | COLORCORRECT, red, green, blue, LitCorrection);
        texture.palette[i] = RgbToPixel(red, green, blue);
        texture.spreadPalette[i] = static_cast<uint32_t>(RedOf(lit) << 21 | GreenOf(lit) << 10 | BlueOf(lit));
    }
}

}  // namespace

int32_t GetTexture(std::string_view name)
{
    return TextureTable.Get(name, LoadTexture);
}

std::unique_ptr<G3DTexture> LoadTexture(std::string_view name)
{
    const auto file = LoadAssetFile(u"materials\\", name);
    if (!file)
        return nullptr;

    ByteReader reader(file->Bytes());
    auto texture = std::make_unique<G3DTexture>();
    const BmpHeader header = ReadHeader(reader);
    ReadPalette(reader, *texture);
    reader.Seek(header.texelsOffset);
    // Rows of a BMP are padded to a multiple of four bytes, which each allowed width already is.
    const auto texels = reader.Bytes(header.side * header.side);
    if (reader.Failed())
        return nullptr;

    // Past the check above, the width has a single set bit: 64 gives 6.
    texture->sizeClass = std::countr_zero(header.side);
    texture->texels = Buffer<uint8_t>(texels.size());
    std::ranges::copy(texels, texture->texels.begin());
    return texture;
}

void FreeTextures()
{
    TextureTable.Clear();
}

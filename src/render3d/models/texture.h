#pragma once

#include "engine/base/buffer.h"
#include "engine/graphics/pixel.h"
#include "render3d/models/asset_table.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

// A square picture of palette indices, 16 to 1024 texels wide. Its row 0 is the bottom row of the picture.
// TextureTable owns it.
struct G3DTexture : Pooled {
    static constexpr int32_t SmallestSizeClass = 4;
    static constexpr int32_t LargestSizeClass = 10;

    // Slightly brighter colours with red at bit 21, green at bit 10 and blue at bit 0: the five free bits above each
    // channel let one multiplication light all three.
    std::array<uint32_t, 256> spreadPalette{};
    std::array<Pixel, 256> palette{};
    int32_t sizeClass = SmallestSizeClass;  // log2 of the width
    Buffer<uint8_t> texels;
};

extern AssetTable<G3DTexture> TextureTable;

inline constexpr int32_t NoTexture = AssetTable<G3DTexture>::None;

// The index in TextureTable of a file in the folder of materials, or NoTexture.
int32_t GetTexture(std::string_view name);

// Reads a BMP from that folder; null unless it is whole, uncompressed, 8-bit and of a texture's size.
std::unique_ptr<G3DTexture> LoadTexture(std::string_view name);

// Faces refer to textures by index, so the models go first.
void FreeTextures();

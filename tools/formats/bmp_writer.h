#pragma once

#include "tools/formats/byte_writer.h"

#include <cstdint>
#include <span>

constexpr size_t BmpPaletteSize = 256;

// A colour of 8 bits a channel. The alpha is not premultiplied.
struct BmpColor {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    uint8_t alpha = 255;

    bool operator==(const BmpColor&) const = default;
};

// Each returns an uncompressed BMP file. Pixels are given row by row, top row first.
Bytes WriteBmp8(int32_t width, std::span<const uint8_t> indices, std::span<const BmpColor> palette);
Bytes WriteBmp24(int32_t width, std::span<const BmpColor> pixels);
Bytes WriteBmp32(int32_t width, std::span<const BmpColor> pixels);  // the only depth that keeps the alpha

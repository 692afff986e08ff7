#pragma once

#include "engine/graphics/color_conversion.h"
#include "engine/graphics/image.h"

#include <cstdint>
#include <memory>
#include <span>

// Decodes the contents of an image file: an uncompressed bottom-up BMP of 4, 8, 16, 24 or 32 bits, the last with an
// alpha plane. Pixels are RGB565 unless the flags name another format. Null for anything else, or a damaged file.
std::unique_ptr<CImage> LoadImageFile(std::span<const uint8_t> file, ImageFlags flags = 0);

#pragma once

#include "tools/formats/bmp_writer.h"

// Pixels as indices into at most 256 colours.
struct IndexedPixels {
    std::vector<BmpColor> palette;
    std::vector<uint8_t> indices;
};

// Keeps the colours if they are few enough, and else merges those that are most alike.
IndexedPixels ReduceToPalette(std::span<const BmpColor> pixels);

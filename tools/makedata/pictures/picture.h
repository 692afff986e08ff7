#pragma once

#include "tools/formats/byte_writer.h"
#include "tools/makedata/color.h"

#include <vector>

// A picture before it is reduced to what a file can hold. Rows run from the top.
struct Picture {
    struct Dot {
        Color color;  // not multiplied by the opacity
        double opacity = 0;
    };

    Picture(int width, int height) : width(width), height(height), dots(static_cast<size_t>(width) * height) {}

    Dot& At(int x, int y) { return dots[static_cast<size_t>(y) * width + x]; }
    const Dot& At(int x, int y) const { return dots[static_cast<size_t>(y) * width + x]; }

    int width;
    int height;
    std::vector<Dot> dots;
};

enum class PixelKind {
    Solid,    // over black
    Glow,     // over black, in the coarser steps that lightening keeps
    Key,      // magenta where less than half opaque
    Alpha,    // with an alpha plane
    Palette,  // over black, in 256 colours
};

enum class Dither { Off, On };

// The picture as a BMP file whose colours lose nothing more when the game packs them as RGB565.
Bytes EncodePicture(const Picture& picture, PixelKind kind, Dither dither);

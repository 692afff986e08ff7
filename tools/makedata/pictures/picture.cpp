/*
 * Turns a picture into the bytes of a BMP file. EncodePicture passes the dots row by row through
 * ReduceDot, which applies the rules of the pixel kind and has Reduce cut the channels to a few
 * bits. The result goes to the 32-bit, palette or 24-bit writer, so a palette is built from
 * colours that are already reduced.
 */
#include "tools/makedata/pictures/picture.h"

#include "tools/formats/bmp_writer.h"
#include "tools/makedata/pictures/palette.h"

namespace {

// Full magenta as Reduce leaves it in five bits, since 31 << 3 is 248.
constexpr BmpColor ColorKey{248, 0, 248};

constexpr uint8_t OneStepOfGreen = 4;
constexpr int DitherOrder[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

// The channel in its upper `bits` bits. It is rounded up when the remainder, in sixteenths, passes the threshold.
uint8_t Reduce(double channel, int bits, int threshold)
{
    const int steps = (1 << bits) - 1;
    // With 5 bits, 100 becomes 194 sixteenths, or 12 steps and 2/16: threshold 7 keeps 12 and
    // yields 96, threshold 0 gives 13 and 104. Even 255 at threshold 0 stays at 31.
    const int level = (ChannelToByte(channel) * steps * 16 / 255 + 15 - threshold) / 16;
    return static_cast<uint8_t>(level << (8 - bits));
}

BmpColor ReduceDot(const Picture::Dot& dot, PixelKind kind, int threshold)
{
    if (kind == PixelKind::Key && dot.opacity < 0.5)
        return ColorKey;

    const bool keepsOpacity = kind == PixelKind::Key || kind == PixelKind::Alpha;
    const Color color = keepsOpacity ? dot.color : dot.color * dot.opacity;
    const int bits = kind == PixelKind::Glow ? 4 : 5;
    BmpColor reduced{Reduce(color.red, bits, threshold), Reduce(color.green, bits + 1, threshold),
                     Reduce(color.blue, bits, threshold)};
    // A visible dot that comes out as the key would turn transparent, so it gets the smallest step
    // of six-bit green.
    if (kind == PixelKind::Key && reduced == ColorKey)
        reduced.green = OneStepOfGreen;
    if (kind == PixelKind::Alpha)
        reduced.alpha = static_cast<uint8_t>(ChannelToByte(dot.opacity));
    return reduced;
}

Bytes EncodeWithPalette(int width, const std::vector<BmpColor>& pixels)
{
    const IndexedPixels indexed = ReduceToPalette(pixels);
    return WriteBmp8(width, indexed.indices, indexed.palette);
}

}  // namespace

Bytes EncodePicture(const Picture& picture, PixelKind kind, Dither dither)
{
    constexpr int Halfway = 7;
    std::vector<BmpColor> pixels;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x)
            pixels.push_back(
                ReduceDot(picture.At(x, y), kind, dither == Dither::On ? DitherOrder[y % 4][x % 4] : Halfway));
    }

    switch (kind) {
    case PixelKind::Alpha: return WriteBmp32(picture.width, pixels);
    case PixelKind::Palette: return EncodeWithPalette(picture.width, pixels);
    default: return WriteBmp24(picture.width, pixels);
    }
}

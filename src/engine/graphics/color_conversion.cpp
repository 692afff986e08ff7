/*
 * Takes one colour through effects, optional correction and packing, in that order. The work is
 * done on 8-bit channels held as int32_t, and Pack cuts them to the format's size at the end. No
 * state is kept between calls.
 */
#include "engine/graphics/color_conversion.h"

#include <algorithm>

namespace {

struct Color {
    int32_t red, green, blue;
};

Color ApplyEffects(Color color, ImageFlags flags)
{
    // Inverting comes first, so a removed channel ends at 0 rather than 255, and grey is made from
    // what remains.
    if (flags & IMAGE_INVERT)
        color = {255 - color.red, 255 - color.green, 255 - color.blue};
    if (flags & IMAGE_NO_RED)
        color.red = 0;
    if (flags & IMAGE_NO_GREEN)
        color.green = 0;
    if (flags & IMAGE_NO_BLUE)
        color.blue = 0;
    if (flags & GRAYSCALE) {
        const int32_t grey = (color.red + 2 * color.green + color.blue) / 4;
        color = {grey, grey, grey};
    }
    return color;
}

bool IsNearColorKey(Color color)
{
    return color.red >= 248 && color.green <= 8 && color.blue >= 248;
}

int32_t Correct(int32_t channel, ColorCorrection correction)
{
    constexpr int32_t Middle = ColorCorrection::Neutral;
    // With contrast 256 and neutral brightness, 200 becomes 72 * 256 / 128 + 128 = 272, clamped to
    // 255.
    return std::clamp((channel - Middle) * correction.contrast / Middle + correction.brightness, 0, 255);
}

Pixel Pack(Color color, ImageFlags flags)
{
    if (flags & IMAGE_RGB565)
        return RgbToPixel(color.red, color.green, color.blue);
    if (flags & IMAGE_RGB555)
        return static_cast<Pixel>((color.red >> 3) << 10 | (color.green >> 3) << 5 | color.blue >> 3);
    if (flags & IMAGE_RGB444)
        return static_cast<Pixel>((color.red >> 4) << 8 | (color.green >> 4) << 4 | color.blue >> 4);
    return 0;
}

}  // namespace

Pixel ConvertColor(ImageFlags flags, uint8_t red, uint8_t green, uint8_t blue, ColorCorrection correction)
{
    Color color = ApplyEffects({red, green, blue}, flags);
    // Near-magenta is exempt, since a corrected key colour would no longer match.
    if ((flags & COLORCORRECT) && !IsNearColorKey(color))
        color = {Correct(color.red, correction), Correct(color.green, correction), Correct(color.blue, correction)};
    return Pack(color, flags);
}

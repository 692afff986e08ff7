/*
 * Decodes the input as an image and blends what was decoded onto the screen.
 */
#include "engine/graphics/blit.h"
#include "engine/graphics/bmp_reader.h"
#include "engine/graphics/sprite.h"
#include "fuzz/support/harness.h"

void Exercise(Input input)
{
    const ImageRef image = LoadImageFile(input, COLORCORRECT);
    if (!image)
        return;

    CSprite sprite;
    sprite.SetImage(image, ALPHA_PIXEL);
    // Partly beyond the screen's edge, so that clipping runs too.
    sprite.SetPosition(-1, ScreenHeight - 8);
    BlitSprite(Screen(), sprite, {.area = Screen().clip});
}

/*
 * Allocates a picture's pixels in one filled block and its weights separately.
 */
#include "engine/graphics/image.h"

CImage::CImage(int32_t width, int32_t height, Pixel fill)
    : width(width), height(height), pixels(static_cast<size_t>(width * height), fill)
{}

void CImage::AddAlphaPlane()
{
    alpha = Buffer<uint8_t>(pixels.size());
}

#pragma once

#include "engine/graphics/pixel.h"

#include <cstdint>

// Fills of FrameTarget and ZBuffer. Those that work in blocks leave out what is left over at the right and the bottom.

// Fills the rows of ClipRect across the whole frame, in blocks of 384 pixels.
void ClearFrame(Pixel color);

// Makes everything in ClipRect farthest.
void ClearZBuffer();

// Moves the plasma on by a frame and paints ClipRect with it, in dithered blocks of 8 x 8.
void FillPlasma(int32_t offsetX, int32_t offsetY);

// Paints ClipRect with a blend of its corners, in dithered blocks of 16 x 8.
void FillGradient(Pixel topLeft, Pixel topRight, Pixel bottomRight, Pixel bottomLeft);

// Adds an image without padding onto the frame. It is cut to the frame, not to ClipRect.
void BlitAdditive(const Pixel* source, int32_t x, int32_t y, int32_t width, int32_t height);

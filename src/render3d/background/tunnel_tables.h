#pragma once

#include "engine/base/buffer.h"
#include "engine/graphics/pixel.h"

#include <cstdint>

inline constexpr int32_t TunnelRows = 500;
inline constexpr int32_t TunnelPixels = TunnelRows * ScreenWidth;
inline constexpr int32_t TunnelTextureSide = 64;

// For each pixel of the tunnel its angle around the tube, then for each its depth along it: the row and the column of
// its texel. They come from their file; when that is missing or of the wrong size they are computed and saved.
Buffer<uint8_t> GetTunnelTables();

/*
 * Simulates a display in a vector of 16-bit pixels. The ways to reach it lead to the same pixel
 * (0, 0), and SetLayout replaces the vector, so pointers handed out earlier become invalid.
 */
#include "host/memory/memory_display.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int32_t PixelSize = sizeof(uint16_t);
constexpr GXDisplayProperties Portrait{480, 640, PixelSize, 480 * PixelSize};

}  // namespace

MemoryDisplay::MemoryDisplay()
{
    SetLayout(Portrait);
}

void MemoryDisplay::SetLayout(const GXDisplayProperties& newLayout)
{
    layout = newLayout;
    // Distances from the first to the last pixel, in pixels and with their sign. Portrait gives
    // 479 and 306720, and with the one added below that makes 307200, or 480 x 640.
    const int32_t across = (layout.cxWidth - 1) * layout.cbxPitch / PixelSize;
    const int32_t down = (layout.cyHeight - 1) * layout.cbyPitch / PixelSize;
    memory = std::vector<uint16_t>(std::abs(across) + std::abs(down) + 1);
    // A negative pitch moves pixel (0, 0) away from the start: a width of 480 at -2 bytes puts it
    // at index 479.
    originIndex = -std::min(across, 0) - std::min(down, 0);
}

uint16_t MemoryDisplay::PixelAt(int32_t x, int32_t y) const
{
    return memory[originIndex + (x * layout.cbxPitch + y * layout.cbyPitch) / PixelSize];
}

std::vector<uint16_t> MemoryDisplay::Picture() const
{
    std::vector<uint16_t> picture(layout.cxWidth * layout.cyHeight);
    for (int32_t y = 0; y < layout.cyHeight; ++y) {
        for (int32_t x = 0; x < layout.cxWidth; ++x)
            picture[y * layout.cxWidth + x] = PixelAt(x, y);
    }
    return picture;
}

RawFrameBufferInfo MemoryDisplay::QueryRawFrameBuffer()
{
    if (!offersRawFrameBuffer)
        return {};
    return {Origin(), layout.cbxPitch, layout.cbyPitch, layout.cxWidth, layout.cyHeight};
}

void* MemoryDisplay::BeginDraw()
{
    // Failed attempts count too.
    ++drawsBegun;
    return gapiOpen && !beginDrawFails ? Origin() : nullptr;
}

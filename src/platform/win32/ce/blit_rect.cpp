/*
 * Copies 16-bit pixels between areas whose rows and columns may run in different directions. It
 * takes the cheapest way that the two layouts allow: one block, row by row, or column by column in
 * tiles. Nothing is clipped here, so the rectangle must lie inside both areas.
 */
#include "platform/win32/ce/blit_rect.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int32_t TileSize = 96;

// True if the pixels of the rectangle lie side by side in memory, in whatever order.
bool IsGapless(const PixelArea& layout, const Rect& area)
{
    // Signs do not matter here. An area 240 wide and 320 high is gapless with steps of 1 and 240,
    // or of 320 and 1.
    const ptrdiff_t xStep = std::abs(layout.XStep());
    const ptrdiff_t yStep = std::abs(layout.YStep());
    return (xStep == 1 && yStep == area.Width()) || (yStep == 1 && xStep == area.Height());
}

void CopyBlock(const PixelArea& source, const PixelArea& destination, const Rect& area)
{
    // The block copy runs upwards in memory, so it has to start at the lowest address. With a
    // negative x pitch that is the last column: 239 for an area from 0 to 240.
    const int32_t lowestX = source.xPitch < 0 ? area.right - 1 : area.left;
    const int32_t lowestY = source.yPitch < 0 ? area.bottom - 1 : area.top;
    std::copy_n(source.At(lowestX, lowestY), area.Width() * area.Height(), destination.At(lowestX, lowestY));
}

void CopyRows(const PixelArea& source, const PixelArea& destination, const Rect& area)
{
    for (int32_t y = area.top; y < area.bottom; ++y)
        std::copy_n(source.At(area.left, y), area.Width(), destination.At(area.left, y));
}

void CopyColumns(const PixelArea& source, const PixelArea& destination, const Rect& area)
{
    const ptrdiff_t sourceStep = source.YStep();
    const ptrdiff_t destinationStep = destination.YStep();
    for (int32_t x = area.left; x < area.right; ++x) {
        const Pixel* from = source.At(x, area.top);
        Pixel* to = destination.At(x, area.top);
        for (ptrdiff_t y = 0; y < area.Height(); ++y)
            to[y * destinationStep] = from[y * sourceStep];
    }
}

// A landscape frame buffer is written in sequence, while the rows that are read stay in the cache.
void CopyTiles(const PixelArea& source, const PixelArea& destination, const Rect& area)
{
    // Intersect trims the tiles at the right and bottom edges: a width of 240 is covered by tiles
    // of 96, 96 and 48.
    for (int32_t x = area.left; x < area.right; x += TileSize) {
        for (int32_t y = area.top; y < area.bottom; y += TileSize)
            CopyColumns(source, destination, Intersect(Rect::FromSize(x, y, TileSize, TileSize), area));
    }
}

}  // namespace

void BlitRect16(const PixelArea& source, const PixelArea& destination, const Rect& area, bool wholeFrame)
{
    if (area.IsEmpty())
        return;

    // Equal pitches put each pixel at the same offset in both areas, without which a block copy
    // would scramble the picture.
    const bool sameLayout = source.xPitch == destination.xPitch && source.yPitch == destination.yPitch;
    const bool rowsAgree = source.XStep() == 1 && destination.XStep() == 1;
    if (sameLayout && (wholeFrame || rowsAgree) && IsGapless(source, area))
        CopyBlock(source, destination, area);
    else if (rowsAgree)
        CopyRows(source, destination, area);
    else
        CopyTiles(source, destination, area);
}

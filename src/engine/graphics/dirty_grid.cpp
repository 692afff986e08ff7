/*
 * Collects changed areas as bits and turns them back into a short list of rectangles. Reset must
 * come first, since the cell size that it sets is the divisor in AddRect and the scale in
 * GetRects. Marks add up until the next Reset; reading does not clear them.
 */
#include "engine/graphics/dirty_grid.h"

#include <bit>

namespace {

constexpr uint32_t AllColumns = 0xFFFFFFFF;

uint32_t ColumnMask(int32_t first, int32_t last)
{
    // Both columns count and must lie in 0 to 31: 2 and 4 give 0xFFFFFFFC & 0x1F = 0x1C.
    return (AllColumns << first) & (AllColumns >> (31 - last));
}

}  // namespace

void CDirtyGrid::Reset(const Rect& extent)
{
    // Rounded up so that 32 cells reach the edge: a right of 33 gives cells 2 wide.
    cellWidth = (extent.right + CellsPerSide - 1) / CellsPerSide;
    cellHeight = (extent.bottom + CellsPerSide - 1) / CellsPerSide;
    rows.fill(0);
}

void CDirtyGrid::AddRect(const Rect& area)
{
    // The clipping keeps the row and column numbers below 32.
    const Rect inside = Intersect(area, {0, 0, CellsPerSide * cellWidth - 1, CellsPerSide * cellHeight - 1});
    if (inside.IsEmpty())
        return;

    const uint32_t columns = ColumnMask(inside.left / cellWidth, inside.right / cellWidth);
    for (int32_t row = inside.top / cellHeight; row <= inside.bottom / cellHeight; ++row)
        rows[row] |= columns;
}

void CDirtyGrid::AddAll()
{
    rows.fill(AllColumns);
}

void CDirtyGrid::GetRects(RectArray& rects, const Rect& bound) const
{
    int32_t firstRow = 0;
    for (int32_t row = 0; row < CellsPerSide; ++row) {
        // Equal rows are held back and become one taller rectangle at the last of them.
        if (row + 1 < CellsPerSide && rows[row] == rows[row + 1])
            continue;
        AppendStretches(rects, firstRow, row, bound);
        firstRow = row + 1;
    }
}

// One rectangle for each stretch of dirty columns in a run of equal rows.
void CDirtyGrid::AppendStretches(RectArray& rects, int32_t firstRow, int32_t lastRow, const Rect& bound) const
{
    for (uint32_t columns = rows[lastRow]; columns != 0;) {
        const int32_t first = std::countr_zero(columns);
        // The end is exclusive: columns 0b1101 give 0 to 1, then 2 to 4.
        const int32_t end = first + std::countr_one(columns >> first);
        const Rect stretch{first * cellWidth, firstRow * cellHeight, end * cellWidth, (lastRow + 1) * cellHeight};
        rects.Append(Intersect(stretch, bound));
        columns &= ~ColumnMask(first, end - 1);
    }
}

uint32_t CDirtyGrid::CountPixels() const
{
    uint32_t cells = 0;
    for (const uint32_t columns : rows)
        cells += std::popcount(columns);
    return cells * cellWidth * cellHeight;
}

#pragma once

#include "engine/base/grow_array.h"
#include "engine/base/rect.h"

#include <array>
#include <cstdint>

using RectArray = GrowArray<Rect>;

// Records which parts of an area have changed. The area is 32 x 32 cells whatever its size, one bit each.
// Marking is generous: what is read back is a union of whole cells that contains everything marked.
class CDirtyGrid {
public:
    // Sizes the cells to cover (0, 0) to the right and bottom of the extent, and leaves all of them clean.
    void Reset(const Rect& extent);

    // The right and bottom edges count, so a rectangle that ends on a cell boundary marks the next cell too.
    void AddRect(const Rect& area);
    void AddAll();

    // Appends the dirty area, top to bottom and left to right. A rectangle outside the bound is appended empty.
    void GetRects(RectArray& rects, const Rect& bound) const;
    uint32_t CountPixels() const;

private:
    static constexpr int32_t CellsPerSide = 32;

    void AppendStretches(RectArray& rects, int32_t firstRow, int32_t lastRow, const Rect& bound) const;

    int32_t cellWidth = 0;
    int32_t cellHeight = 0;
    std::array<uint32_t, CellsPerSide> rows{};  // bit i is the cell in column i
};

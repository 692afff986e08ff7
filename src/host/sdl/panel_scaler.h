#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

// Brings an RGB565 picture to another size, row by row, as 0xRRGGBB. An enlarged pixel stays a block of its own
// colour; only where the edge between two blocks runs through a pixel are they mixed. So the picture is even at any
// scale, and still sharp.
class PanelScaler {
public:
    // The two neighbours that a scaled pixel lies over, along one axis.
    struct Overlap {
        int32_t first;
        int32_t second;
        uint32_t secondShare;  // of 256
    };

    PanelScaler(int32_t sourceWidth, int32_t sourceHeight, int32_t width, int32_t height);

    const Overlap& SourceRowsOf(int32_t y) const { return rows[y]; }

    // The picture must stay the same until the next call.
    void Begin(std::span<const uint16_t> picture);
    // Good until the next call. Fastest from the top down.
    std::span<const uint32_t> Row(int32_t y);

private:
    // A row of the source at the new width.
    struct WidenedRow {
        int32_t sourceY = -1;
        std::vector<uint32_t> pixels;
    };

    std::span<const uint32_t> Widened(int32_t sourceY);

    std::vector<Overlap> columns;
    std::vector<Overlap> rows;
    std::span<const uint16_t> source;
    std::vector<uint32_t> sourceRow;
    std::array<WidenedRow, 2> recent;  // an even and an odd one
    std::vector<uint32_t> mixed;
};

/*
 * Scales in two passes, first across and then down. The constructor works out once which source
 * pixels each column and row of the result lies over, and in what shares. Row fetches the source
 * rows it needs from Widened, and mixes them only where an edge runs through. Begin must come
 * before the first Row of each picture.
 */
#include "host/sdl/panel_scaler.h"

#include <algorithm>

namespace {

constexpr uint32_t Whole = 256;

// Lengths are in units that make both a source pixel (`size` of them) and a scaled one (`sourceSize`) whole.
std::vector<PanelScaler::Overlap> OverlapsOf(int32_t sourceSize, int32_t size)
{
    std::vector<PanelScaler::Overlap> overlaps;
    for (int32_t i = 0; i < size; ++i) {
        const int32_t first = i * sourceSize / size;
        // With 2 source pixels spread over 3, i = 1 runs from 2 to 4 and source pixel 0 ends at 3.
        // So first is 0, beyond is 1, and the share is 1 * 256 / 2 = 128.
        const int32_t beyond = std::max((i + 1) * sourceSize - (first + 1) * size, 0);
        overlaps.push_back({first, beyond > 0 ? first + 1 : first, beyond * Whole / sourceSize});
    }
    return overlaps;
}

// The top bits of each channel are repeated below it, so that full stays full.
uint32_t ToTrueColor(uint16_t pixel)
{
    // Full red, 0xF800, becomes 0xF80000, and its repeated bits add 0x070000 to make 0xFF0000.
    const uint32_t redBlue = (pixel & 0xF800) << 8 | (pixel & 0x001F) << 3;
    const uint32_t green = (pixel & 0x07E0) << 5;
    return redBlue | (redBlue >> 5 & 0x070007) | green | (green >> 6 & 0x0300);
}

uint32_t Mix(uint32_t first, uint32_t second, uint32_t secondShare)
{
    // Red and blue share one multiplication, as the gap between them takes up the fraction of red.
    // The largest product, 0xFF00FF * 256, still fits in 32 bits.
    const auto mix = [&](uint32_t channels) {
        return ((first & channels) * (Whole - secondShare) + (second & channels) * secondShare) / Whole & channels;
    };
    return mix(0xFF00FF) | mix(0x00FF00);
}

}  // namespace

PanelScaler::PanelScaler(int32_t sourceWidth, int32_t sourceHeight, int32_t width, int32_t height)
    : columns(OverlapsOf(sourceWidth, width)), rows(OverlapsOf(sourceHeight, height)), sourceRow(sourceWidth),
      mixed(width)
{
    for (WidenedRow& row : recent)
        row.pixels.resize(width);
}

void PanelScaler::Begin(std::span<const uint16_t> picture)
{
    source = picture;
    // Rows are remembered by number alone, so those of the last picture would pass for the new
    // one's.
    for (WidenedRow& row : recent)
        row.sourceY = -1;
}

std::span<const uint32_t> PanelScaler::Row(int32_t y)
{
    const uint32_t share = rows[y].secondShare;
    const auto upper = Widened(rows[y].first);
    if (share == 0)
        return upper;

    std::transform(upper.begin(), upper.end(), Widened(rows[y].second).begin(), mixed.begin(),
                   [share](uint32_t above, uint32_t below) { return Mix(above, below, share); });
    return mixed;
}

std::span<const uint32_t> PanelScaler::Widened(int32_t sourceY)
{
    // Neighbouring rows differ in parity and so in slot, which keeps the upper row intact while
    // Row fetches the lower.
    WidenedRow& row = recent[sourceY % 2];
    if (row.sourceY == sourceY)
        return row.pixels;

    const auto pixels = source.subspan(sourceY * sourceRow.size(), sourceRow.size());
    std::transform(pixels.begin(), pixels.end(), sourceRow.begin(), ToTrueColor);
    std::transform(columns.begin(), columns.end(), row.pixels.begin(), [this](const Overlap& over) {
        const uint32_t left = sourceRow[over.first];
        return over.secondShare == 0 ? left : Mix(left, sourceRow[over.second], over.secondShare);
    });
    row.sourceY = sourceY;
    return row.pixels;
}

/*
 * Supplies the look-up tables of the tunnel, both in one buffer, angles first. Size is the only
 * check on a loaded file, so a change to Compute that keeps the size shows only once the old file
 * is gone.
 */
#include "render3d/background/tunnel_tables.h"

#include "engine/files/disk_source.h"
#include "engine/files/file_system.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr std::u16string_view TableFile = u"gfx\\efx\\tunnelarrays.dat";

// No angle comes anywhere near enough to a rounding boundary for the last bits of atan2 to matter.
void Compute(Buffer<uint8_t>& tables)
{
    for (int32_t i = 0; i < TunnelPixels; ++i) {
        const int32_t dx = i % ScreenWidth - ScreenWidth / 2;
        const int32_t dy = i / ScreenWidth - TunnelRows / 2;
        const double radius = std::sqrt(dx * dx + dy * dy);
        // Depth grows towards the centre: radius 100 gives 20, radius 20 gives 102, stored as 38.
        const int32_t depth = radius > 0 ? static_cast<int32_t>(2048 / radius) : 0;
        // Negative angles wrap in the byte: -16 is stored as 240, which the mask in PaintWalls
        // turns into 48.
        tables[i] = static_cast<uint8_t>(std::lround(std::atan2(dy, dx) * TunnelTextureSide / 6.2832));
        tables[TunnelPixels + i] = static_cast<uint8_t>(depth % TunnelTextureSide);
    }
}

}  // namespace

Buffer<uint8_t> GetTunnelTables()
{
    Buffer<uint8_t> tables(2 * TunnelPixels);
    const auto file = g_FileSystem->LoadFile(TableFile);
    if (file && file->Bytes().size() == tables.size()) {
        std::ranges::copy(file->Bytes(), tables.begin());
    } else {
        Compute(tables);
        CDiskSource::SaveFile(TableFile, tables);
    }
    return tables;
}

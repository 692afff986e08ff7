/*
 * Reduces a picture to a palette by repeatedly splitting its set of colours. CountShades gathers
 * the distinct colours, SplitIntoClusters halves the cluster with the widest channel range until
 * the palette is full or nothing is left to split, and each cluster's average becomes an entry.
 * KeyOf ties the steps together: it groups pixels at the start and finds their entry at the end.
 */
#include "tools/makedata/pictures/palette.h"

#include "engine/graphics/pixel.h"

#include <algorithm>

namespace {

using Channel = uint8_t BmpColor::*;
constexpr Channel Channels[] = {&BmpColor::red, &BmpColor::green, &BmpColor::blue};

// A colour of the picture, and how many pixels have it.
struct Shade {
    BmpColor color;
    uint64_t uses;
};

// Shades that will share one palette entry.
struct Cluster {
    // Finds the channel with the largest range and the midpoint at which to split it. There must
    // be at least one shade. Values from 10 to 20 give spread 10 and middle 15; on a tie the
    // earlier channel stays.
    explicit Cluster(std::vector<Shade> members) : shades(std::move(members))
    {
        for (const Channel channel : Channels) {
            const auto [least, most] =
                std::ranges::minmax(shades, {}, [channel](const Shade& shade) { return shade.color.*channel; });
            if (most.color.*channel - least.color.*channel > spread) {
                widest = channel;
                spread = most.color.*channel - least.color.*channel;
                middle = least.color.*channel + spread / 2;
            }
        }
    }

    // Weights each shade by its pixels: 100 used three times and 200 used once average to 125.
    BmpColor Average() const
    {
        BmpColor average;
        for (const Channel channel : Channels) {
            uint64_t sum = 0;
            uint64_t uses = 0;
            for (const Shade& shade : shades) {
                sum += shade.color.*channel * shade.uses;
                uses += shade.uses;
            }
            // NOLINTNEXTLINE(clang-analyzer-core.DivideZero): no cluster is empty
            average.*channel = static_cast<uint8_t>(sum / uses);
        }
        return average;
    }

    std::vector<Shade> shades;
    Channel widest = Channels[0];
    int spread = 0;
    int middle = 0;
};

// Colours that the game cannot tell apart have the same key.
size_t KeyOf(const BmpColor& color)
{
    return RgbToPixel(color.red, color.green, color.blue);
}

constexpr size_t KeyCount = 1 << 16;

std::vector<Shade> CountShades(std::span<const BmpColor> pixels)
{
    std::vector<Shade> shades(KeyCount);
    // Pixels with the same key share a slot, which keeps the colour of the last one and the count
    // of all.
    for (const BmpColor& pixel : pixels)
        shades[KeyOf(pixel)] = {pixel, shades[KeyOf(pixel)].uses + 1};
    std::erase_if(shades, [](const Shade& shade) { return shade.uses == 0; });
    return shades;
}

std::vector<Cluster> SplitIntoClusters(std::vector<Shade> shades)
{
    std::vector<Cluster> clusters{Cluster(std::move(shades))};
    while (clusters.size() < BmpPaletteSize) {
        Cluster& loosest = *std::ranges::max_element(clusters, {}, &Cluster::spread);
        // Shades have distinct keys and so distinct colours, which means a spread of 0 leaves a
        // single shade. If even the loosest cluster has none, each colour has its own entry.
        if (loosest.spread == 0)
            break;
        std::vector<Shade> low;
        std::vector<Shade> high;
        // Neither half can be empty: the least value is at most the middle and the greatest lies
        // above it, even for a spread of 1, where the middle equals the least.
        for (const Shade& shade : loosest.shades)
            (shade.color.*loosest.widest <= loosest.middle ? low : high).push_back(shade);
        // This must come before emplace_back, which may move the clusters and leave the reference
        // dangling.
        loosest = Cluster(std::move(low));
        clusters.emplace_back(std::move(high));
    }
    return clusters;
}

}  // namespace

IndexedPixels ReduceToPalette(std::span<const BmpColor> pixels)
{
    IndexedPixels result;
    std::vector<uint8_t> indexOfKey(KeyCount);
    for (const Cluster& cluster : SplitIntoClusters(CountShades(pixels))) {
        // The palette's size is the index of the entry about to be added, so the average is pushed
        // only after this loop.
        for (const Shade& shade : cluster.shades)
            indexOfKey[KeyOf(shade.color)] = static_cast<uint8_t>(result.palette.size());
        result.palette.push_back(cluster.Average());
    }
    for (const BmpColor& pixel : pixels)
        result.indices.push_back(indexOfKey[KeyOf(pixel)]);
    return result;
}

/*
 * Paints the disc pixel by pixel from two tables: the bearing of each pixel from the centre,
 * rebuilt when the layer changes its size, and a wave that bends the texture. The step methods
 * only change the size and invalidate the layer; Draw does the rest through Shade. Successive
 * draws alternate between even and odd rows, so a new size takes two draws to reach all of them.
 */
#include "frontend/effects/planet_layer.h"

#include "engine/base/fixed_2d.h"
#include "engine/graphics/draw_target.h"
#include "engine/graphics/sine_degrees.h"

namespace {

// The disc changes only between 0 and FullSize; the sizes beyond are pauses.
constexpr int32_t SmallestSize = -32;
constexpr int32_t FineSize = 64;
constexpr int32_t FullSize = 128;
constexpr int32_t LargestSize = 160;

constexpr int32_t UnitLength = 128;

int8_t UnitComponent(int32_t offset, Fixed distance)
{
    // This is offset * 2^32 / distance, with the power split so that the product fits 32 bits
    // while the offset stays under 2048. The distance must not be zero, which BearingOf sees to.
    const Fixed share = offset * (1 << 20) / (distance / 4096);
    // A full share gives 128, one more than int8_t holds, hence the clamp.
    return static_cast<int8_t>(std::clamp(share * UnitLength / FixedOne, -128, 127));
}

}  // namespace

// A sine of 64 entries that dies away between the entries 160 and 416.
SKPlanetLayer::SKPlanetLayer() : CLayer(LAYER_SIZED_BY_GROUP)
{
    for (int32_t k = 0; k < std::ssize(waves); ++k) {
        const int32_t degrees = 8 * k % 512 * 360 / 512;
        // Entries 16 and 272 both stand at 90 degrees, but the ramp is 32 for the first and (416 -
        // 272) / 8 = 18 for the second.
        const int32_t ramp = std::clamp((416 - k) / 8, 0, 32);
        waves[k] = FixedSinDeg(ToFixed(degrees)) * ramp / FixedOne;
    }
}

void SKPlanetLayer::SetTexture(ImageRef image)
{
    const bool fits = image->width == TextureSide && image->height == TextureSide;
    texture = fits ? std::move(image) : nullptr;
}

void SKPlanetLayer::StartGrow()
{
    Resize(0);
}

void SKPlanetLayer::StartShrink()
{
    // From 160 down to -32 the disc stays full for 32 steps, shrinks for 128 and stays black for
    // 32.
    Resize(LargestSize);
}

bool SKPlanetLayer::GrowStep()
{
    if (size >= LargestSize)
        return true;

    Resize(size + 1);
    return false;
}

bool SKPlanetLayer::ShrinkStep()
{
    if (size <= SmallestSize)
        return true;

    Resize(size - 1);
    return false;
}

void SKPlanetLayer::Resize(int32_t newSize)
{
    size = newSize;
    Invalidate();
}

void SKPlanetLayer::Draw(const DrawTarget& target)
{
    if (tableWidth != width || tableHeight != height)
        BuildTables();

    oddRows = !oddRows;
    const int32_t stride = size >= FineSize ? 1 : 2;
    for (int32_t row = oddRows; row < height; row += 2) {
        Pixel* pixels = target.At(0, row);
        // With a stride of 2 the colour also fills the right neighbour. In a layer 5 wide, column
        // 4 has none, and min leads back to column 4 itself.
        for (int32_t column = 0; column < width; column += stride)
            pixels[column] = pixels[std::min(column + stride, width) - 1] = Shade(column, row);
    }
}

void SKPlanetLayer::BuildTables()
{
    tableWidth = width;
    tableHeight = height;
    bearings = Buffer<Bearing>(static_cast<size_t>(width * height));
    for (int32_t row = 0; row < height; ++row) {
        for (int32_t column = 0; column < width; ++column)
            bearings[row * width + column] = BearingOf(column - width / 2, row - height / 2);
    }
}

SKPlanetLayer::Bearing SKPlanetLayer::BearingOf(int32_t dx, int32_t dy)
{
    if (dx == 0 && dy == 0)
        return {};

    const Fixed distance = FixedDist(0, 0, ToFixed(dx), ToFixed(dy));
    return {UnitComponent(dx, distance), UnitComponent(dy, distance),
            static_cast<uint16_t>(FixedToInt(distance) * 256 / 120)};
}

Pixel SKPlanetLayer::Shade(int32_t column, int32_t row) const
{
    const int32_t growth = std::clamp(size, 0, FullSize);
    const Bearing bearing = bearings[row * width + column];
    const int32_t light = growth - bearing.distance / 8 - 1;
    if (light <= 0 || !texture)
        return 0;

    // The test of the light keeps the distance at 8 * growth - 9 or less, so the index never falls
    // below 132. It grows fastest past the wave's end near the centre, where the ripple dies
    // first.
    const int32_t ripple = waves[std::min((255 - bearing.distance) / 2 + 4 * growth, 511)];
    // At full growth the scale is 512, one texel to a pixel; at the start it is about half that,
    // which shows the texture twice as large.
    const int32_t scale = 2 * (growth + FullSize);
    const auto toTexel = [&](int32_t direction, int32_t offset) {
        // The mask wraps negative coordinates too, as -256 becomes 256; it needs a side that is a
        // power of two.
        return (direction * ripple / UnitLength + offset * scale / 512 - TextureSide / 2) & (TextureSide - 1);
    };
    const Pixel texel = texture->At(toTexel(bearing.x, column - width / 2), toTexel(bearing.y, row - height / 2));
    return light >= OpaqueWeight ? texel : Blend(texel, 0, light);
}

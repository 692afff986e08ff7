/*
 * Paints whole areas of the frame without a depth test. The plasma and the gradient work out one
 * colour for each block, spread it over a 2 x 2 dither and leave the writing to PaintBlock; their
 * loops visit only blocks that fit, since PaintBlock doesn't clip. FrameTarget must be set before
 * all of these but ClearZBuffer, which touches only depths.
 */
#include "render3d/raster/fills.h"

#include "engine/base/constant_sine.h"
#include "engine/graphics/block_fill.h"
#include "render3d/raster/additive.h"
#include "render3d/raster/render_state.h"

#include <algorithm>
#include <array>

namespace {

constexpr int32_t BlockHeight = 8;
constexpr int32_t PlasmaBlockWidth = 8;
constexpr int32_t GradientBlockWidth = 16;

// The pixels of a 2 x 2 ordered dither, row by row.
using Dither = std::array<Pixel, 4>;

// The place is relative to ClipRect.
template <int32_t Width>
void PaintBlock(int32_t x, int32_t y, const Dither& dither)
{
    // Both sides of a block are even, so the pattern runs on across its borders without a break.
    std::array<Pixel, Width> rows[2];
    for (int32_t column = 0; column < Width; ++column) {
        rows[0][column] = dither[column % 2];
        rows[1][column] = dither[2 + column % 2];
    }

    Pixel* const corner = FrameTarget + (ClipRect.top + y) * ScreenWidth + ClipRect.left + x;
    for (int32_t row = 0; row < BlockHeight; ++row)
        std::copy_n(rows[row % 2].data(), Width, corner + row * ScreenWidth);
}

// One period of a cosine, from 255 down to 0 and back.
constexpr auto PlasmaWaveTable = [] {
    std::array<uint8_t, 256> table{};
    // Adding 64, a quarter of the period, turns the sine into a cosine: 0 gives 255.5, cut to 255,
    // and 128 gives 0.5, cut to 0.
    for (int32_t i = 0; i < 256; ++i)
        table[i] = static_cast<uint8_t>(128 + 127.5 * ConstantSine(i + 64, 256));
    return table;
}();

int32_t Wave(int32_t t)
{
    // The mask also brings negative places into the table: -8 / 8 & 255 is 255. The result lies
    // from -128 to 127.
    return PlasmaWaveTable[(t / 8) & 255] - 128;
}

Dither PlasmaAt(int32_t x, int32_t y)
{
    const auto [p1, p2, p3] = PlasmaPhases;
    // Red and green stay between 96 - 64 - 32 = 0 and 96 + 63 + 31 = 190, and blue between 0 and
    // 126, so even with 12 added they fit a byte.
    const int32_t red = 96 + (Wave(3 * y + x / 2 + p1) >> 1) + (Wave(2 * x + y + p3) >> 2);
    const int32_t green = 96 + (Wave(y - p2 + x) >> 1) + (Wave(2 * x + y / 2 + p1 + p2) >> 2);
    const int32_t blue = 64 + (Wave(2 * y + x + p1 + p2 + p3) >> 2) + (Wave(2 * x + 2 * y) >> 2);

    const auto raisedBy = [&](int32_t amount) { return RgbToPixel(red + amount, green + amount, blue + amount); };
    return {raisedBy(0), raisedBy(8), raisedBy(12), raisedBy(4)};
}

// The channels of a pixel with 14 fraction bits.
struct FineColor {
    static constexpr int32_t Shift = 14;

    static FineColor Of(Pixel p) { return {RedOf(p) << Shift, GreenOf(p) << Shift, BlueOf(p) << Shift}; }

    FineColor StepTowards(const FineColor& end, int32_t steps) const
    {
        // Rounds towards zero, so taking all the steps never passes the end colour. `steps` must
        // not be 0.
        return {(end.red - red) / steps, (end.green - green) / steps, (end.blue - blue) / steps};
    }

    FineColor After(const FineColor& step, int32_t times) const
    {
        return {red + step.red * times, green + step.green * times, blue + step.blue * times};
    }

    // Green is raised where red and blue are not, which keeps the brightness even.
    Dither Dithered() const { return {RaisedBy(0, 2), RaisedBy(2, 0), RaisedBy(1, 3), RaisedBy(3, 1)}; }

    Pixel RaisedBy(int32_t redBlueQuarters, int32_t greenQuarters) const
    {
        // A channel of 10.5 becomes 10, 10, 11 and 11 for 0 to 3 quarters, 10.5 on average. The
        // maximum can't overflow: 31.75 is cut to 31.
        const auto cut = [](int32_t channel, int32_t quarters) { return (channel + (quarters << Shift) / 4) >> Shift; };
        return PackPixel(cut(red, redBlueQuarters), cut(green, greenQuarters), cut(blue, redBlueQuarters));
    }

    int32_t red;
    int32_t green;
    int32_t blue;
};

}  // namespace

void ClearFrame(Pixel color)
{
    ArmFill16(FrameTarget + ClipRect.top * ScreenWidth, color, ClipRect.Height() * ScreenWidth / FillBlockPixels);
}

void ClearZBuffer()
{
    const auto clear = [](int32_t first, int32_t count) { std::fill_n(ZBuffer.data() + first, count, FarthestDepth); };
    // Rows of full width lie end to end, so one fill covers them all.
    if (ClipRect.Width() == ScreenWidth) {
        clear(ClipRect.top * ScreenWidth, ClipRect.Height() * ScreenWidth);
        return;
    }
    for (int32_t y = ClipRect.top; y < ClipRect.bottom; ++y)
        clear(y * ScreenWidth + ClipRect.left, ClipRect.Width());
}

void FillPlasma(int32_t offsetX, int32_t offsetY)
{
    PlasmaPhases[0] += 2;
    PlasmaPhases[1] += 1;
    PlasmaPhases[2] -= 1;

    for (int32_t y = 0; y + BlockHeight <= ClipRect.Height(); y += BlockHeight) {
        for (int32_t x = 0; x + PlasmaBlockWidth <= ClipRect.Width(); x += PlasmaBlockWidth)
            PaintBlock<PlasmaBlockWidth>(x, y, PlasmaAt(offsetX + x, offsetY + y));
    }
}

void FillGradient(Pixel topLeft, Pixel topRight, Pixel bottomRight, Pixel bottomLeft)
{
    const int32_t width = ClipRect.Width();
    const int32_t rows = ClipRect.Height();
    // Also keeps the divisions by `rows` and `width` below from a zero.
    if (rows < BlockHeight || width < GradientBlockWidth)
        return;

    const FineColor leftStep = FineColor::Of(topLeft).StepTowards(FineColor::Of(bottomLeft), rows);
    const FineColor rightStep = FineColor::Of(topRight).StepTowards(FineColor::Of(bottomRight), rows);
    for (int32_t y = 0; y + BlockHeight <= rows; y += BlockHeight) {
        const FineColor left = FineColor::Of(topLeft).After(leftStep, y);
        // Each row of blocks blends from its own left colour to its own right colour. If red goes
        // from 0 to 31 over 320 columns, the step is 1587, and the block at 160 gets 253920, about
        // 15.5.
        const FineColor step = left.StepTowards(FineColor::Of(topRight).After(rightStep, y), width);
        for (int32_t x = 0; x + GradientBlockWidth <= width; x += GradientBlockWidth)
            PaintBlock<GradientBlockWidth>(x, y, left.After(step, x).Dithered());
    }
}

void BlitAdditive(const Pixel* source, int32_t x, int32_t y, int32_t width, int32_t height)
{
    const Rect area = Intersect(Rect::FromSize(x, y, width, height), {0, 0, ScreenWidth, ScreenHeight});
    for (int32_t row = area.top; row < area.bottom; ++row) {
        // With x = -5 the first five pixels of each row are skipped, while the full width remains
        // the distance between rows.
        const Pixel* const lights = source + (row - y) * width + (area.left - x);
        Pixel* const pixels = FrameTarget + row * ScreenWidth + area.left;
        std::transform(lights, lights + area.Width(), pixels, pixels, AddLight);
    }
}

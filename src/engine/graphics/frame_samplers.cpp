/*
 * Fetches a frame's pixels for one target row at a time, plain, zoomed or turned. A sampler is
 * built from the frame, the picture's place and the area to cover; Row(y) then returns a left
 * edge, a count and the samples. Zooming and turning work backwards, from target pixel to source
 * pixel, which leaves no holes. Rows that cannot be read straight from the frame go into one
 * SampleBuffer per sampler and are overwritten later, so use a row before asking for the next.
 * RotatingSampler trims its rows; the others need an area inside the picture.
 */
#include "engine/graphics/frame_samplers.h"

#include "engine/graphics/sine_degrees.h"

#include <algorithm>
#include <array>

namespace {

// The indices in the frame of the four samples of one pixel. The first is the nearest.
using SampleQuad = std::array<int32_t, 4>;

Pixel AverageColor(const SourceFrame& frame, const SampleQuad& quad)
{
    const Pixel nearest = frame.pixels[quad[0]];
    // A key-coloured neighbour would bleed into the edge of the picture, so nothing is mixed
    // there.
    if (frame.pixels[quad[1]] == ColorKey || frame.pixels[quad[2]] == ColorKey || frame.pixels[quad[3]] == ColorKey)
        return nearest;

    int32_t red = 0;
    int32_t green = 0;
    int32_t blue = 0;
    for (const int32_t index : quad) {
        red += RedOf(frame.pixels[index]);
        green += GreenOf(frame.pixels[index]);
        blue += BlueOf(frame.pixels[index]);
    }
    return PackPixel(red / 4, green / 4, (blue + 2) / 4);
}

int32_t AverageWeight(const uint8_t* weights, const SampleQuad& quad, int32_t alpha)
{
    int32_t sum = 0;
    for (const int32_t index : quad)
        sum += weights[index] * alpha >> 5;
    return (sum + 2) >> 2;
}

// The steps from `first` up to, but without, `end`.
struct Run {
    int64_t first = 0;
    int64_t end = 0;
};

int64_t DivideDown(int64_t dividend, int64_t positiveDivisor)
{
    // Rounds toward minus infinity, where C++ division rounds toward zero: -7 / 2 gives -4.
    return dividend / positiveDivisor - (dividend % positiveDivisor < 0 ? 1 : 0);
}

// The steps k of a run at which -limit < start + k * step < limit.
Run KeepWithin(Run run, int64_t start, int64_t step, int64_t limit)
{
    if (step == 0)
        return start > -limit && start < limit ? run : Run{};
    // The range is symmetric, so mirroring start and step leaves the same k.
    if (step < 0)
        return KeepWithin(run, -start, -step, limit);
    // With start -25, step 10 and limit 10 the run is 2 to 4: step 2 is at -5, step 3 at 5, and
    // step 4 at 15 is outside.
    return {std::max(run.first, DivideDown(-limit - start, step) + 1),
            std::min(run.end, DivideDown(limit - 1 - start, step) + 1)};
}

// Both factors are cut to 8.8.
int32_t TurnedStep(int32_t zoom, Fixed factor)
{
    // The step is how far the source moves for one target pixel: at zoom 2048 and no turn it is
    // half of FixedOne.
    return (FixedOne * NormalZoom / zoom >> 8) * (factor / 256);
}

}  // namespace

void SampleBuffer::Set(int32_t index, Pixel pixel, uint8_t weight)
{
    pixels[index] = pixel;
    weights[index] = weight;
}

template <typename IndexAt>
void SampleBuffer::Gather(const SourceFrame& frame, int32_t count, IndexAt indexAt)
{
    const auto gather = [count, indexAt](auto* __restrict to, const auto* from) {
        for (int32_t k = 0; k < count; ++k)
            to[k] = from[indexAt(k)];
    };
    // Pixels and weights go through the same indexAt, which keeps them in step.
    gather(pixels.data(), frame.pixels);
    if (frame.weights)
        gather(weights.data(), frame.weights);
}

PlainSampler::PlainSampler(const SourceFrame& frame, Extent corner, const Rect& area)
    : frame(frame),
      area(area), start{static_cast<int32_t>(area.left - corner.x), static_cast<int32_t>(area.top - corner.y)}
{}

SampledRow PlainSampler::Row(int32_t y) const
{
    // The row points into the frame, with nothing copied.
    return {area.left, area.Width(), frame.At((start.y + y - area.top) * frame.width + start.x)};
}

ZoomGrid::ZoomGrid(const SourceFrame& frame, Extent corner, const Rect& area)
    : step(NormalZoom * NormalZoom / frame.zoom),
      firstColumn(static_cast<int32_t>((area.left - corner.x) * step >> ZoomShift)), top(corner.y)
{}

NearestSampler::NearestSampler(const SourceFrame& frame, Extent corner, const Rect& area)
    : frame(frame), area(area), grid(frame, corner, area), samples(area.Width())
{}

SampledRow NearestSampler::Row(int32_t y)
{
    // An enlarged picture shows each row of the frame several times over.
    if (const int32_t row = grid.Row(y); row != sampledRow) {
        samples.Gather(frame, area.Width(), [&](int32_t k) { return row * frame.width + grid.Column(k); });
        sampledRow = row;
    }
    return {area.left, area.Width(), samples.Row()};
}

AveragingSampler::AveragingSampler(const SourceFrame& frame, Extent corner, const Rect& area)
    : frame(frame), area(area), grid(frame, corner, area), samples(area.Width())
{}

SampledRow AveragingSampler::Row(int32_t y)
{
    const int32_t upper = grid.Row(y) * frame.width;
    // At the bottom edge the last row is paired with itself, as the last column is below.
    const int32_t lower = std::min(grid.NextRow(y), frame.height - 1) * frame.width;
    // The sprite's alpha is already part of the weights returned here.
    const int32_t alpha = frame.flags & ALPHA_LAYER ? frame.alpha : OpaqueWeight;
    // No pixel equals -1, so without TRANS_COLOR the test below does not match.
    const int32_t key = frame.flags & TRANS_COLOR ? ColorKey : -1;

    for (int32_t k = 0; k < area.Width(); ++k) {
        const int32_t left = grid.Column(k);
        const int32_t right = std::min(grid.NextColumn(k), frame.width - 1);
        const SampleQuad quad{upper + left, upper + right, lower + left, lower + right};
        const int32_t weight =
            std::min(frame.weights ? AverageWeight(frame.weights, quad, alpha) : alpha, OpaqueWeight);
        samples.Set(k, AverageColor(frame, quad), frame.pixels[quad[0]] == key ? 0 : static_cast<uint8_t>(weight));
    }
    return {area.left, area.Width(), samples.Row()};
}

RotatingSampler::RotatingSampler(const SourceFrame& frame, Extent center, const Rect& area)
    : frame(frame), area(area), center(center), cosineStep(TurnedStep(frame.zoom, FixedCosDeg(frame.angle))),
      sineStep(TurnedStep(frame.zoom, FixedSinDeg(frame.angle))), samples(area.Width())
{}

SampledRow RotatingSampler::Row(int32_t y)
{
    const int32_t halfWidth = frame.width / 2;
    const int32_t halfHeight = frame.height / 2;
    const int64_t dx = area.left - center.x;
    const int64_t dy = y - center.y;
    // Turns the offset from the centre back into the frame. 64 bits are needed because the area's
    // left edge may be far outside the picture; after the trimming below, u and v fit a Fixed.
    const int64_t leftU = cosineStep * dx - sineStep * dy;
    const int64_t leftV = sineStep * dx + cosineStep * dy;

    // The limits are exclusive and indexAt rounds toward the centre, so a frame 64 wide is read
    // from column 1 to 63 and no index leaves it.
    Run run = KeepWithin({0, area.Width()}, leftU, cosineStep, ToFixed(halfWidth));
    run = KeepWithin(run, leftV, sineStep, ToFixed(halfHeight));
    if (run.first >= run.end)
        return {area.left, 0, samples.Row()};

    const auto count = static_cast<int32_t>(run.end - run.first);
    const auto u = static_cast<Fixed>(leftU + run.first * cosineStep);
    const auto v = static_cast<Fixed>(leftV + run.first * sineStep);
    const auto indexAt = [=, du = cosineStep, dv = sineStep, width = frame.width](int32_t k) {
        return (halfHeight + (v + k * dv) / FixedOne) * width + halfWidth + (u + k * du) / FixedOne;
    };
    // The steps trimmed at the front move the left edge to the right.
    const int32_t left = area.left + static_cast<int32_t>(run.first);

    // Neither turned nor zoomed, like the large pictures of the sky: the row is there already.
    if (cosineStep == FixedOne && sineStep == 0)
        return {left, count, frame.At(indexAt(0))};

    samples.Gather(frame, count, indexAt);
    return {left, count, samples.Row()};
}

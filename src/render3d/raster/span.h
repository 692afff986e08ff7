#pragma once

#include "render3d/raster/gradients.h"
#include "render3d/raster/render_state.h"

#include <algorithm>

// The small ways in which the families of triangles differ in filling a row.
struct SpanRules {
    bool roundsEnds = false;        // to the nearest pixel; else the span is a pixel wider, which closes seams
    bool exactDepthStep = false;    // by a division rather than the reciprocal
    bool skipsHiddenPairs = false;  // see IsPairHidden
};

// A quick test that rejects two pixels at once, from an even column on. It sets stored depths against an unscaled z, so
// it holds only when the second pixel's depth is some 64 times nearer, and then it takes the first pixel along.
inline bool IsPairHidden(const uint16_t* depths, ptrdiff_t x, ptrdiff_t end, Fixed z)
{
    // That rare condition comes first, since the processor cannot foresee the other two.
    if ((uint32_t{depths[x | 1]} << 16 | depths[x]) >= static_cast<uint32_t>(z)) [[likely]]
        return false;
    return x % 2 == 0 && x + 1 < end;
}

// Fills the columns from x up to `end`, which lie in ClipRect.
template <typename Shader, size_t N>
void FillColumns(Shader shade, Varying<N> at, Varying<N> step, int32_t rowOffset, ptrdiff_t x, ptrdiff_t end)
{
    Pixel* const pixels = FrameTarget + rowOffset;
    uint16_t* const depths = ZBuffer.data() + rowOffset;
    for (; x < end; ++x, at.Advance(step)) {
        if (Shader::Rules.skipsHiddenPairs && IsPairHidden(depths, x, end, at.z)) {
            ++x;
            at.Advance(step);
        } else if (const uint32_t depth = ToDepth(at.z); depth < depths[x]) {
            depths[x] = static_cast<uint16_t>(depth);
            pixels[x] = shade(at.values, pixels[x]);
        }
    }
}

// Draws one row of a triangle. The shader has the family's Rules, and forms a pixel from the values and the one under
// it.
template <typename Shader, size_t N>
void DrawSpan(const Shader& shade, const SpanEnd<N>& left, const SpanEnd<N>& right, int32_t rowOffset)
{
    constexpr SpanRules Rules = Shader::Rules;
    constexpr Fixed Half = FixedOne / 2;
    const int32_t first = FixedToInt(Rules.roundsEnds ? left.x + Half : left.x);
    const int32_t count = Rules.roundsEnds ? FixedToInt(right.x + Half) - first : FixedToInt(right.x - left.x) + 1;

    const int32_t visibleFirst = std::max(first, ClipRect.left);
    const int32_t visibleEnd = std::min(first + count, ClipRect.right);
    if (visibleFirst >= visibleEnd)
        return;

    const Fixed perPixel = Reciprocal(count);
    Varying<N> step;
    step.z = Rules.exactDepthStep ? (right.z - left.z) / count : Slope(left.z, right.z, perPixel);
    for (size_t i = 0; i < N; ++i)
        step.values[i] = Slope(left.values[i], right.values[i], perPixel);

    Varying<N> start = left;
    if (visibleFirst > first) [[unlikely]]
        start.Advance(step, visibleFirst - first);
    FillColumns(shade, start, step, rowOffset, visibleFirst, visibleEnd);
}

#pragma once

#include "render3d/raster/gradients.h"
#include "render3d/raster/render_state.h"
#include "render3d/raster/triangles.h"

#include <algorithm>
#include <utility>

// One side of a triangle, followed from row to row. `Family::ValuesAt` names the whole numbers of a vertex that vary.
template <typename Family>
class Edge {
public:
    using End = SpanEnd<Family::ValueCount>;

    Edge(const RasterVertex& from, const RasterVertex& to)
    {
        const Fixed perRow = Reciprocal(to.y - from.y);
        at.x = ToFixed(from.x);
        at.z = from.z;
        step.x = (to.x - from.x) * perRow;
        step.z = Slope(from.z, to.z, perRow);

        const auto first = Family::ValuesAt(from);
        const auto last = Family::ValuesAt(to);
        for (size_t i = 0; i < Family::ValueCount; ++i) {
            at.values[i] = ToFixed(first[i]);
            step.values[i] = (last[i] - first[i]) * perRow;
        }

        if (to.y == from.y)
            step.x = to.x >= from.x ? INT32_MAX : INT32_MIN;
    }

    // For two edges that start from the same vertex.
    bool RunsRightOf(const Edge& other) const { return step.x > other.step.x; }

    void Advance(int32_t rows = 1)
    {
        at.x += step.x * rows;
        at.Advance(step, rows);
    }

    const End& Current() const { return at; }

private:
    End at;
    End step;
};

// Draws those of the rows from `top` up to `bottom` that lie in ClipRect.
template <typename Family, typename SpanDrawer>
void WalkRows(Edge<Family>& left, Edge<Family>& right, int32_t top, int32_t bottom, const SpanDrawer& drawSpan)
{
    const int32_t first = std::clamp(ClipRect.top, top, bottom);
    if (first > top) [[unlikely]] {
        left.Advance(first - top);
        right.Advance(first - top);
    }

    const int32_t end = std::min(bottom, ClipRect.bottom);
    for (int32_t y = first; y < end; ++y) {
        drawSpan(left.Current(), right.Current(), y * ScreenWidth);
        left.Advance();
        right.Advance();
    }
}

// Calls drawSpan(left end, right end, index of the row's first pixel) for each visible row of a triangle.
template <typename Family, typename SpanDrawer>
void WalkTriangle(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c, const SpanDrawer& drawSpan)
{
    const RasterVertex *top = &a, *middle = &b, *bottom = &c;
    if (middle->y < top->y)
        std::swap(top, middle);
    if (bottom->y < middle->y)
        std::swap(middle, bottom);
    if (middle->y < top->y)
        std::swap(top, middle);

    Edge<Family> bent(*top, *middle);
    Edge<Family> straight(*top, *bottom);
    const bool bendsRight = bent.RunsRightOf(straight);
    Edge<Family>& left = bendsRight ? straight : bent;
    Edge<Family>& right = bendsRight ? bent : straight;

    WalkRows(left, right, top->y, middle->y, drawSpan);
    bent = Edge<Family>(*middle, *bottom);
    WalkRows(left, right, middle->y, bottom->y, drawSpan);
}

/*
 * Gives integer points and half-open rectangles; sizes are plain edge differences, so crossed
 * edges yield negative sizes and count as empty.
 */
#pragma once

#include <algorithm>
#include <cstdint>

struct Point {
    int32_t x = 0;
    int32_t y = 0;

    bool operator==(const Point&) const = default;
};

// The right and bottom edges are exclusive.
struct Rect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;

    static constexpr Rect FromSize(int32_t x, int32_t y, int32_t width, int32_t height)
    {
        return {x, y, x + width, y + height};
    }

    constexpr int32_t Width() const { return right - left; }
    constexpr int32_t Height() const { return bottom - top; }
    constexpr bool IsEmpty() const { return left >= right || top >= bottom; }
    constexpr bool Contains(int32_t x, int32_t y) const { return x >= left && x < right && y >= top && y < bottom; }
    constexpr Rect Shifted(int32_t dx, int32_t dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }

    bool operator==(const Rect&) const = default;
};

// All zeros when the two have nothing in common.
constexpr Rect Intersect(const Rect& a, const Rect& b)
{
    // Rectangles that lie apart give crossed edges: spans 0 to 10 and 20 to 30 make left 20 and
    // right 10. Spans that merely touch make left equal to right. IsEmpty catches both, and the
    // result becomes the one empty value that compares equal to Rect{}.
    const Rect common{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                      std::min(a.bottom, b.bottom)};
    return common.IsEmpty() ? Rect{} : common;
}

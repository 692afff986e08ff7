#pragma once

#include "engine/base/rect.h"
#include "engine/graphics/pixel.h"

#include <span>

constexpr Pixel Red = PackPixel(MaxRed, 0, 0);
constexpr Pixel Green = PackPixel(0, MaxGreen, 0);
constexpr Pixel Blue = PackPixel(0, 0, MaxBlue);

// The smallest rectangle around the pixels that match, in a picture stored row after row. All zeros if none does.
template <typename Predicate>
Rect AreaOf(std::span<const Pixel> picture, int32_t width, Predicate matches)
{
    Rect area{width, static_cast<int32_t>(picture.size()), 0, 0};
    for (int32_t i = 0; i < std::ssize(picture); ++i) {
        const int32_t x = i % width;
        const int32_t y = i / width;
        if (matches(picture[i]))
            area = {std::min(area.left, x), std::min(area.top, y), std::max(area.right, x + 1), y + 1};
    }
    return area.IsEmpty() ? Rect{} : area;
}

// Around all that is not black.
inline Rect PaintedArea(std::span<const Pixel> picture, int32_t width)
{
    return AreaOf(picture, width, [](Pixel pixel) { return pixel != 0; });
}

#include "game/battle/steering_pad.h"

#include <algorithm>
#include <utility>

namespace {

// From -1.0 to 1.0 across the middle four fifths of the pad, and no more beyond them.
Fixed Deflection(int32_t position, int32_t low, int32_t high)
{
    const int64_t share = int64_t{position - low} * FixedOne / (high - low);
    return static_cast<Fixed>(std::clamp<int64_t>(2 * (share - FixedOne / 2) * 5 / 4, -FixedOne, FixedOne));
}

// Three fifths quadratic, for fine aim near the centre.
Fixed Response(Fixed deflection)
{
    const auto square = static_cast<Fixed>(int64_t{deflection} * deflection >> 16);
    return ((deflection < 0 ? -square : square) * 154 + deflection * 102) >> 8;
}

}  // namespace

void SteeringPad::Press(Point point)
{
    held = held || area.Contains(point.x, point.y);
    stick = {};
}

void SteeringPad::Drag(Point point)
{
    if (!held)
        return;
    const Fixed down = Deflection(point.y, area.top, area.bottom);
    stick = {
        .X = Response(Deflection(point.x, area.left, area.right)),
        .Y = Response(reversed ? -down : down),
        .DX = point.x - (area.left + area.right) / 2,
        .DY = point.y - (area.top + area.bottom) / 2,
    };
}

bool SteeringPad::Release()
{
    stick = {};
    return std::exchange(held, false);
}

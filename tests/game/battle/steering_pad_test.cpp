/*
 * Checks how a stylus on the pad becomes a stick position: the press must start inside the area,
 * the drag sets the deflection, and the release ends it.
 */
#include "game/battle/steering_pad.h"

#include <gtest/gtest.h>

namespace {

constexpr Rect Area{100, 200, 420, 360};
constexpr Point Centre{260, 280};

TEST(SteeringPad, IsGentleNearTheCentreAndFullWellBeforeTheEdge)
{
    // A quarter of the way across is -0.625, whose square is 0.390625.
    constexpr Fixed AtQuarter = -(25600 * 154 + 40960 * 102) / 256;
    // Full deflection comes at four fifths of the half size, 128 across and 64 down. So {131,
    // 345}, 129 left and 65 below the centre, is already full. Reversing turns only Y round.
    const struct {
        Point stylus;
        bool reversed;
        Fixed x, y;
    } cases[] = {
        {Centre, false, 0, 0},
        {{180, 320}, false, AtQuarter, -AtQuarter},
        {{180, 320}, true, AtQuarter, AtQuarter},
        {{131, 345}, false, -FixedOne, FixedOne},
        {{30000, -30000}, false, FixedOne, -FixedOne},
    };

    for (const auto& c : cases) {
        SteeringPad pad(Area, c.reversed);
        pad.Press(Centre);
        pad.Drag(c.stylus);
        EXPECT_EQ(pad.GetStick().X, c.x);
        EXPECT_EQ(pad.GetStick().Y, c.y);
        // The raw offsets are neither limited nor reversed.
        EXPECT_EQ(pad.GetStick().DX, c.stylus.x - Centre.x);
        EXPECT_EQ(pad.GetStick().DY, c.stylus.y - Centre.y);
    }
}

TEST(SteeringPad, SteersOnlyFromAPressInsideUntilTheRelease)
{
    SteeringPad pad(Area, false);
    // The right edge lies just outside the area, while the left and top edges below belong to it.
    pad.Press({Area.right, Centre.y});
    pad.Drag({Area.left, Centre.y});
    EXPECT_EQ(pad.GetStick().X, 0);
    EXPECT_FALSE(pad.Release());

    pad.Press({Area.left, Area.top});
    pad.Drag({0, 0});
    EXPECT_TRUE(pad.Release());
    EXPECT_EQ(pad.GetStick().X, 0);
    EXPECT_EQ(pad.GetStick().DY, 0);
}

}  // namespace

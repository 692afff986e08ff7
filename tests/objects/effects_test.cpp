/*
 * Draws effects into a frame and measures the area that their colour covers. Plain squares of
 * known size and colour stand for the pictures, so position, scale and clipping can be worked out
 * by hand: a unit at depth d is 512 / d pixels wide. Most tests render after each change, and a
 * few update effects directly and read their scale, frame and alpha.
 */
#include "objects/sprite_effect.h"
#include "render3d/scene/camera.h"
#include "tests/objects/plain_objects.h"
#include "tests/support/frames.h"
#include "tools/formats/bmp_writer.h"

namespace {

// The camera is at the origin and looks along z; the centre of its view is (240, 256).
class Effects : public testing::Test {
protected:
    Effects()
    {
        // The red pictures halve in size from one to the next but share a colour, for the tests in
        // which the choice of picture should not matter to the search for pixels.
        WriteSquare("red", 64, {255, 0, 0});
        WriteSquare("red2", 32, {255, 0, 0});
        WriteSquare("red4", 16, {255, 0, 0});
        WriteSquare("green", 32, {0, 255, 0});
        WriteSquare("blue", 16, {0, 0, 255});
    }

    void WriteSquare(const std::string& name, int32_t size, BmpColor color)
    {
        world.device.WriteFile(name + ".bmp", WriteBmp24(size, std::vector(size * size, color)));
        world.device.WriteFile(name + ".spr",
                               "bmp = \"" + name + ".bmp\"\nDefFlags = RZ_ZOOMED | GRAB_CENTER | ALPHA_LAYER");
    }

    void AddSquare(const EffectAnchor& anchor)
    {
        world.scene->AddEffect(std::make_unique<SpriteEffect>(std::make_unique<CSprite>(u"red.spr"), anchor, FixedOne,
                                                              SpriteEffect::UnitScale, world.scene->GetCamera()));
    }

    // The smallest rectangle around all the pixels of a colour.
    Rect Covered(Pixel color)
    {
        // The result is an empty rectangle if no pixel has the colour, which the tests use to mean
        // that nothing was drawn.
        return AreaOf(world.Render(), ScreenWidth, [color](Pixel pixel) { return pixel == color; });
    }

    TestWorld world;
};

TEST_F(Effects, AreDrawnHalfTheirSizeWideUnlessTooNearOrCovered)
{
    AddSquare(EffectAnchor::At(Place(0, 0, 0.05)));
    EXPECT_EQ(Covered(Red), Rect{});

    AddSquare(EffectAnchor::At(Place(1, 0, 8)));
    const Rect square = Covered(Red);
    EXPECT_NEAR(square.Width(), 32, 1);
    // At depth 8 a unit is 64 pixels, so the centre is at 240 + 64, and half the drawn width of 32
    // is taken off.
    EXPECT_NEAR(square.left, 240 + 64 - 16, 1);

    // The ball projects to the same spot, as 0.5 * 512 / 4 is 64 too, and being nearer it hides
    // the square.
    AddBall(world, Place(0.5, 0, 4));
    EXPECT_EQ(Covered(Red), Rect{});
}

TEST_F(Effects, StayInTheViewportAndFollowItsChange)
{
    AddSquare(EffectAnchor::At(Place(0, 4, 8)));
    // The centre falls on 256 + 4 * 64 = 512, so the lower half of the square, down to 528, is cut
    // off by the viewport.
    EXPECT_EQ(Covered(Red).bottom, 512);

    world.scene->GetCamera()->Viewport.bottom = ScreenHeight;
    // The effect takes up the new viewport through this call.
    world.scene->ResetObjects();
    EXPECT_NEAR(Covered(Red).bottom, 528, 1);
}

TEST_F(Effects, StayInTheFrameWhenTheViewportDoesNot)
{
    AddSquare(EffectAnchor::At(Place(0, 6, 8)));
    world.scene->GetCamera()->Viewport.bottom = 2 * ScreenHeight;
    world.scene->ResetObjects();
    // The square would reach down to 656, so the frame has to limit it where the viewport does
    // not.
    EXPECT_EQ(Covered(Red).bottom, ScreenHeight);
}

TEST_F(Effects, RideOnTheirParentUntilItLeavesTheWorld)
{
    SKObject& exploding = AddBall(world, Place(0, 0, 20), "IsLongExplosion = 1");
    SKObject& deleted = AddBall(world, Place(5, 0, 20));
    AddSquare(EffectAnchor::On(exploding));
    AddSquare(EffectAnchor::On(deleted, {0, 0, FixedOne}));
    deleted.Pitch(QuarterTurn);
    world.Tick();
    // The offset is in the parent's own axes: one unit ahead becomes one unit along y after the
    // quarter turn. The effect added last comes first in the list.
    EXPECT_TRUE(IsNear((*world.scene->Effects.begin()).Position, 5, 1, 20));

    // A long explosion keeps its object in the scene well beyond this tick, so the effect must end
    // when the explosion starts.
    exploding.Hull = 0;
    world.scene->DeleteObject(deleted);
    world.Tick();
    EXPECT_EQ(CountOf(world.scene->Effects), 0);
}

TEST_F(Effects, AFlashGrowsAndFadesAndAShieldFlashRunsThroughItsFrames)
{
    const CSprite pattern(u"flash.spr");
    TimedSpriteEffect flash(pattern, {}, FixedOne, 512, nullptr, "Burn");
    flash.Update(*world.scene, nullptr);
    flash.Update(*world.scene, nullptr);
    EXPECT_EQ(std::tuple(flash.Scale, flash.GetSprite()->GetAlpha()), std::tuple(542, 30));

    ShieldFlash shield(pattern, {}, FixedOne, 1550, nullptr);
    std::string frames;
    std::vector<int32_t> alphas;
    // The limit of 20 stops an animation that never ends. The update that reports the end adds no
    // entry, so five frames of three updates each leave fifteen.
    while (frames.size() < 20 && shield.Update(*world.scene, nullptr)) {
        frames += std::to_string(shield.GetSprite()->GetFrame());
        alphas.push_back(shield.GetSprite()->GetAlpha());
    }
    EXPECT_EQ(frames, "000111222333444");
    EXPECT_EQ(alphas, (std::vector{32, 32, 36, 42, 48, 44, 40, 36, 32, 32, 32, 32, 32, 32, 32}));
}

TEST_F(Effects, ALightUsesTheSmallestPictureThatIsLargeEnough)
{
    SKObject& ship = AddBall(world, {}, R"(BlinkNum = 1
BlinkRadius = _1
BlinkPos1 = _2, _0, _0
BlinkAnim = "red.spr", "green.spr", "blue.spr")");
    const struct {
        double depth;
        Pixel color;
    } cases[] = {{12.8, Red}, {16, Green}, {25.6, Green}, {32, Blue}};
    for (const auto& c : cases) {
        ship.Position = Place(0, 0, c.depth);
        EXPECT_NEAR(Covered(c.color).Width(), 512 / c.depth, 1) << c.depth;
    }

    TestWorld::Configure(ship, R"(BlinkAnim = "red.spr", "red2.spr", "red4.spr")");
    EXPECT_NEAR(Covered(Red).Width(), 16, 1);
    // The timer decides whether the light is lit, and at this value it is dark.
    ship.BlinkTimer[0] = 33;
    EXPECT_EQ(Covered(Red), Rect{});
}

TEST_F(Effects, ATrailFollowsAnEngineThatRuns)
{
    SKObject& ship = AddBall(world, Place(0, 0, 8), R"(BurstNum = 1
BurstRadius = _1
BurstPos1 = _0, _0, _-2
BurstAnim = "red.spr", "red2.spr", "red4.spr")");
    // The turn brings the engine, two units behind the ship, to the right of the screen at 240 + 2
    // * 64. The ship does not move yet, so there is no trail.
    ship.Turn(Mat3::RotationY(-QuarterTurn));
    EXPECT_EQ(Covered(Red), Rect{});

    // A unit is 64 pixels here. The spot is a unit wide, and the last of the puffs lies ten 16ths of one behind it.
    ship.Speed = FixedOne;
    const Rect trail = Covered(Red);
    EXPECT_NEAR(trail.left, 240 + 128 - 32, 1);
    EXPECT_NEAR(trail.Height(), 64, 1);
    // Ten 16ths of a unit are 40 pixels, and the last puff has shrunk to 604 / 2048 of its size,
    // which adds about 9 to the right of its centre.
    EXPECT_NEAR(trail.right, 240 + 128 + 40 + 32 * 604 / 2048, 2);

    // The speed is still set, so it is the dead system that puts the engine out.
    ship.System = 0;
    EXPECT_EQ(Covered(Red), Rect{});
}

TEST_F(Effects, BracketsMarkAnObjectAheadThatIsNotTheTarget)
{
    // Half the brightness of the radar colour: its red of 31 becomes 15.
    constexpr Pixel DimRed = 0x7800;
    SKObject& ship = AddBall(world, Place(0, 0, 300), "RadarColor = #F800");
    EXPECT_EQ(Covered(DimRed), (Rect{240 - 4, 256 - 4, 240 + 5, 256 + 5}));
    // The box is 9 pixels each way, and its four corner marks have five pixels each.
    EXPECT_EQ(std::ranges::count(world.Render(), DimRed), 4 * 5);

    // The first place is behind the camera. The second projects to 240 + 341 = 581, outside a view
    // centred on 240.
    for (const Vec3L& unmarked : {Place(0, 0, -300), Place(200, 0, 300)}) {
        ship.Position = unmarked;
        EXPECT_EQ(Covered(DimRed), Rect{});
    }

    ship.Position = Place(0, 0, 300);
    world.Player().SetTarget(&ship);
    EXPECT_EQ(Covered(DimRed), Rect{});
}

}  // namespace

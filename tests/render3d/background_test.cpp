/*
 * Draws the background layer into a small frame and checks single pixels, painted areas and
 * depths. `Make` creates the layer with the flags under test, `Turn` sets the camera, and `Draw`
 * wipes the frame before drawing, so that just the latest picture counts. The tunnel tests add
 * `Start` and `Advance`, which move the tunnel on by ticks and then draw once.
 */
#include "engine/base/fatal.h"
#include "render3d/layers/background_layer.h"
#include "tests/render3d/stage.h"
#include "tests/support/picture_files.h"

#include <optional>

namespace {

constexpr const char* TableFile = "gfx/efx/tunnelarrays.dat";

class Backgrounds : public Stage {
protected:
    // Replaces any earlier layer, so a reference from a previous call is no longer valid.
    G3DBackground& Make(uint32_t flags)
    {
        layer.emplace(&camera, flags).SetViewSize(480, 512);
        return layer->GetBackground();
    }

    void Draw()
    {
        Wipe();
        layer->Draw(Target());
    }

    // Sets the rotation anew and does not add to the last one.
    void Turn(int32_t angle) { camera.ViewMatrix = Mat3::RotationY(angle); }

    std::optional<CBackgroundLayer> layer;
};

// Without a camera the depths are reset but no pixel is painted; `ClearsFrame` fills the camera's
// viewport and no more.
TEST_F(Backgrounds, ClearTheDepthsEvenWithoutACamera)
{
    DepthAt(5, 5) = 1;
    CBackgroundLayer(nullptr, 0).Draw(Target());
    EXPECT_EQ(DepthAt(5, 5), FarthestDepth);
    EXPECT_EQ(PaintedCount(), 0u);

    camera.BackgroundColor = Blue;
    Make(G3DBackground::ClearsFrame);
    Draw();
    EXPECT_EQ(Painted(), camera.Viewport);
}

TEST_F(Backgrounds, RunTheGradientFromPoleToPoleAndLetAFlashFade)
{
    G3DBackground& background = Make(G3DBackground::HasGradient);
    layer->SetFogColors(255, 0, 0, 0, 0, 255);

    // The top corners lie at y = -0.39, which is 30% of the way to +y.
    Draw();
    // 30% of the full red of 31 is 9, and the remaining 70% of the blue is 21. Half a turn about z
    // swaps the two shares.
    EXPECT_EQ(At(0, 0), PackPixel(9, 0, 21));
    camera.ViewMatrix = Mat3::RotationZ(FullTurn / 2);
    Draw();
    EXPECT_EQ(At(0, 0), PackPixel(21, 0, 9));

    // A level of 64 adds 32 to green and 16 to blue, which goes from 9 to 25, while red stops at
    // its maximum.
    background.SetFlashLevel(64);
    Draw();
    EXPECT_EQ(At(0, 0), PackPixel(MaxRed, 32, 25));
    // Drawing alone makes the flash fade a little; a tunnel tick ends it.
    Draw();
    EXPECT_EQ(At(0, 0), PackPixel(MaxRed, 31, 24));
    background.TickTunnel();
    Draw();
    EXPECT_EQ(At(0, 0), PackPixel(21, 0, 9));
}

TEST_F(Backgrounds, ShowAStarAheadAndMirroredBehind)
{
    G3DBackground& background = Make(G3DBackground::HasStars);
    background.StarSeed = 1;  // gives 41 and 18467: the angles 2 and 1154, nearly +x and 0.198 towards +y
    background.StarNum = 1;
    // Comes after the seed and the number, because the stars are made here from both.
    background.OnAdded();

    Draw();
    EXPECT_EQ(PaintedCount(), 0u);
    for (const int32_t turn : {-QuarterTurn, QuarterTurn}) {
        // The extra 2 makes up for the star's own angle, so that it stands in the middle column on
        // both sides. Behind, it appears above the centre instead of below.
        Turn(turn + 2);
        Draw();
        EXPECT_EQ(PaintedCount(), 12u);
        EXPECT_NEAR(Painted().left, 239, 1);
        EXPECT_EQ(Painted().top, turn < 0 ? 256 + 119 : 256 - 120);
        EXPECT_EQ(At(Painted().left + 1, Painted().top), GreyPixel(15 + 14)) << "the colours begin with 0x3A68853E";
    }

    background.Flags |= G3DBackground::HasPlasma;
    ClipRect.right = 7;  // too narrow for the plasma
    camera.CentreX = 3;
    Draw();
    EXPECT_EQ(PaintedCount(), 0u);
}

TEST_F(Backgrounds, MoveTheirPicturesWithTheViewUntilCleared)
{
    WriteImage(device, "nebula.bmp", 8, 8, Green);
    G3DBackground& background = Make(G3DBackground::HasPictures);

    // Without extents the direction is +x, and a quarter turn back about y brings it ahead.
    background.AddBitmap("nebula.bmp", QuarterTurn, QuarterTurn, 0, 0);
    Draw();
    EXPECT_EQ(At(240, 256), Green);

    // A shift of 92 pixels for a sine of 0.153 means about 600 pixels for each unit.
    Turn(100);  // the sine is 0.153
    Draw();
    EXPECT_EQ(At(240 + 92, 256), Green);
    // With the picture behind the camera, the place from the previous draw is expected to remain.
    Turn(FullTurn / 2);
    Draw();
    EXPECT_EQ(At(240 + 92, 256), Green);

    background.Clear();
    Draw();
    EXPECT_EQ(PaintedCount(), 0u);
    EXPECT_THROW(background.AddBitmap("missing.bmp", 0, 0, 0, 0), FatalExit);
}

class Tunnels : public Backgrounds {
protected:
    // The images have to exist before `StartTunnel`. No table file is written, so a test that
    // needs one supplies it.
    Tunnels()
    {
        WriteImage(device, "gfx/background/tunnelflare.bmp", 2, 2, Green);
        WriteImage(device, "gfx/background/tunneltex.bmp", 64, 64, Red);
    }

    G3DBackground& Start(int32_t ticks = 0)
    {
        camera.BackgroundColor = Blue;
        Make(G3DBackground::HasTunnel | G3DBackground::ClearsFrame).StartTunnel();
        Advance(ticks);
        return layer->GetBackground();
    }

    // Draws once however many ticks pass, and also for 0 ticks, which shows the state at the
    // start.
    void Advance(int32_t ticks)
    {
        while (ticks-- > 0)
            layer->GetBackground().TickTunnel();
        Draw();
    }
};

// The ticks add up from step to step. After 70 of 140 the view and the wall are mixed half and
// half, at 140 the wall is pure red, and 32 ticks later, at 172, it is white. White then lasts
// until the caller sets another phase, as the 500 further ticks show.
TEST_F(Tunnels, FadeFromTheViewThroughTheirWallsToWhite)
{
    G3DBackground& background = Start();
    const struct {
        int32_t ticks;
        Pixel color;
        const char* phase;
    } steps[] = {
        {0, Blue, "ToColor"},  {70, PackPixel(15, 0, 15), "ToColor"},  {69, PackPixel(30, 0, 0), "ToColor"},
        {1, Red, "ToWhite"},   {31, PackPixel(30, 61, 30), "ToWhite"}, {1, White, "White"},
        {500, White, "White"},
    };
    for (const auto& step : steps) {
        Advance(step.ticks);
        EXPECT_EQ(At(479, 499), step.color) << step.phase;
        // The tunnel covers rows 0 to 499, so row 500 keeps the background colour.
        EXPECT_EQ(At(0, 500), Blue);
        EXPECT_GE(GreenOf(At(239, 249)), 62) << "the flare";
        EXPECT_EQ(device.host.window.title, step.phase);
    }

    background.SetTunnelPhase(TunnelPhase::FromWhite);
    Draw();
    EXPECT_EQ(At(239, 249), Blue);
}

TEST_F(Tunnels, TakeTheirTablesFromTheFileOnlyIfItHasTheRightSize)
{
    // Each texel's colour is its own number, 64 * y + x, so a pixel tells which texel it came
    // from.
    WritePattern("gfx/background/tunneltex.bmp", 64, 64, [](int32_t x, int32_t y) { return 64 * y + x; });
    device.WriteFile(TableFile, "too short");
    // After 140 ticks the wall hides the view completely, and the texel shows unmixed.
    Start(140);
    // The pixel lies 100 below the centre. Straight down is a quarter of the 64 rows, row 16, and
    // the column is 2048 / 100 = 20.
    EXPECT_EQ(At(240, 350), 64 * 16 + 2048 / 100);
    // Two tables of one byte for each of 480 * 500 pixels; the file that was too short has been
    // replaced.
    EXPECT_EQ(device.ReadFile(TableFile).size(), 480000u);

    // The first half gives the row, where 67 wraps to 3, and the second half the column 60.
    device.WriteFile(TableFile, std::string(240000, 64 + 3) + std::string(240000, 60));
    Start(140);
    EXPECT_EQ(At(240, 350), 64 * 3 + 60);
    Draw();  // the speed has grown to 6.56 texels a frame
    // The column moves to 60 + 6 = 66, which wraps to 2.
    EXPECT_EQ(At(240, 350), 64 * 3 + 2);
}

// The flare is larger than the tunnel, and the texture is tiny and not square. The corner shows
// the flare's green added to the wall's blue, so neither size may disturb the drawing.
TEST_F(Tunnels, PutUpWithImagesOfAnySize)
{
    WriteImage(device, "gfx/background/tunnelflare.bmp", 600, 900, Green);
    WriteImage(device, "tiny.bmp", 3, 1, Blue);
    G3DBackground& background = Start();
    background.SetTunnelTexture("tiny.bmp");
    background.StartTunnel();
    Advance(140);
    EXPECT_EQ(At(0, 0), PackPixel(0, 62, MaxBlue));
}

}  // namespace

/*
 * Runs SKPageTransition over a 64 by 64 page in memory and checks the pixels, the hit areas and
 * the number of ticks. Build writes the pictures and joins the page and the bar in one layer
 * group, so it has to come before the other helpers. Run and Tear start a motion, step the bar and
 * render the group into frame, which At reads. Both draw once between Start and the first step,
 * because the page can only be captured from a drawn frame.
 */
#include "engine/files/ini_reader.h"
#include "engine/graphics/draw_target.h"
#include "engine/graphics/font.h"
#include "engine/graphics/layer_group.h"
#include "frontend/effects/page_transition.h"
#include "tests/support/picture_files.h"
#include "tests/support/test_device.h"

#include <gtest/gtest.h>

namespace {

using State = SKPageTransition::State;

constexpr int32_t Side = 64;
constexpr TransitionPace Pace{.buttonStep = 8, .barStep = 5, .bandShift = 2, .bandHeight = 4};

// Its pixels tell their column.
constexpr Pixel PagePixel(int32_t column)
{
    // Starting at 0x100 keeps column 0 apart from the 0 that is left where a band has moved away.
    return static_cast<Pixel>(0x100 + column);
}

// A bar of 10 rows with buttons of 20 by 8, on a small page.
class Transition : public testing::Test {
protected:
    void Build(const TransitionPace& pace = Pace, int32_t captureHeight = Side)
    {
        std::vector<Pixel> pixels(Side * Side);
        for (int32_t i = 0; i < Side * Side; ++i)
            pixels[i] = PagePixel(i % Side);
        WriteImage(device, "page.bmp", Side, pixels);
        WriteSprite(device, "ui/menu_bottom.spr", Side, 10);
        WriteSprite(device, "ui/exit_btn.spr", 20, 8, 3);
        WriteSprite(device, "ui/Next_btn.spr", 20, 8, 8);
        WriteSprite(device, "ui/fade.spr", Side, captureHeight);
        WriteSprite(device, "controls/wipe.spr", 1, 1);

        page.CreateBitmapSprite(u"page.bmp", 0, 0, 0);
        group.AddLayerFull(page, 100);
        bar = std::make_unique<SKPageTransition>(font, Side, Side, pace);
        bar->AddLayersTo(group);
    }

    void Draw()
    {
        group.Render(DrawTarget::Over(frame.data(), Side, Side));
        group.ResetRegion();
    }

    void Step(int32_t count)
    {
        for (; count > 0; --count) {
            bar->Step();
            Draw();
        }
    }

    // Returns the ticks that it took.
    int32_t Run(State motion, ButtonFaces faces = {})
    {
        bar->Start(motion, faces);
        Draw();
        int32_t ticks = 0;
        // A motion that never ends returns 1000 here instead of hanging the test.
        for (; !bar->IsIdle() && ticks < 1000; ++ticks)
            Step(1);
        return ticks;
    }

    // Covers the page for that many steps after the capture.
    void Tear(int32_t steps)
    {
        Run(State::Uncovering);
        bar->Start(State::Covering);
        Draw();
        Step(steps);
    }

    Pixel At(int32_t x, int32_t y) const { return frame[y * Side + x]; }

    // Members are destroyed from the last to the first, so the bar goes before the page, the group
    // and the font, and the device goes last.
    TestDevice device;
    CFont font;
    CLayerGroup group{{0, 0, Side, Side}};
    CSpriteLayer page;
    std::unique_ptr<SKPageTransition> bar;
    std::vector<Pixel> frame = std::vector<Pixel>(Side * Side);
};

TEST_F(Transition, MovesTheBarAndTheButtonsOneAfterTheOther)
{
    Build();
    EXPECT_FALSE(bar->HitExitButton({0, 60}));

    // The bar's 10 rows take 10 / 5 = 2 ticks; a button's 20 columns take 20 / 8, rounded up to 3.
    EXPECT_EQ(Run(State::Uncovering), 8 + 2 + 3);  // the wait, the bar, the buttons
    EXPECT_TRUE(bar->IsShown());
    EXPECT_TRUE(bar->HitExitButton({0, 56}));
    EXPECT_FALSE(bar->HitExitButton({20, 56}));
    EXPECT_TRUE(bar->HitNextButton({44, 63}));
    EXPECT_FALSE(bar->HitNextButton({64, 63}));
    EXPECT_FALSE(bar->HitNextButton({44, 55}));

    EXPECT_EQ(Run(State::Covering), 3 + 2 + 17);
    EXPECT_FALSE(bar->IsShown());
}

TEST_F(Transition, ChangesAFaceOnlyOutOfSightAndOnlyWhenAsked)
{
    Build();
    Run(State::Uncovering, {ExitFace::Back, NextFace::Hangar});
    const Pixel back = At(2, 60);
    const Pixel hangar = At(60, 60);

    bar->Start(State::Covering, {ExitFace::Keep, NextFace::Launch});
    // One step moves the button 8 of its 20 columns, so column 60 still shows it.
    Step(1);
    EXPECT_EQ(At(60, 60), hangar);
    // Longer than the 22 ticks of a whole covering, so the buttons are hidden by the end.
    Step(30);
    Run(State::Uncovering);

    EXPECT_EQ(At(2, 60), back);
    EXPECT_NE(At(60, 60), hangar);
}

TEST_F(Transition, TearsThePageInPairsOfBandsFromTheTop)
{
    Build();
    Tear(3);

    // Pairs 0 and 1 have moved three times, pair 2 twice, pair 3 once.
    const struct {
        int32_t row, shift;
    } bands[] = {{0, -12}, {3, -12}, {4, 12}, {8, -12}, {16, -8}, {20, 8}, {24, -4}, {31, 4}, {32, 0}};
    // Each move is 4 pixels. Row 0 has moved three times to the left, so column 30 shows what was
    // in column 42.
    for (const auto& band : bands)
        EXPECT_EQ(At(30, band.row), PagePixel(30 - band.shift)) << "row " << band.row;
    EXPECT_EQ(At(Side - 1, 0), 0);
    EXPECT_EQ(At(0, 4), 0);
}

TEST_F(Transition, LeavesTheBarOutOfTheCapturedPage)
{
    // At this pace buttons and bar need one tick each and are gone by the third step. Row 60 lies
    // in pair 7, which has not moved yet, so a bar caught in the capture would show there.
    Build({.buttonStep = 20, .barStep = 10, .bandShift = 2, .bandHeight = 4});
    Tear(3);
    EXPECT_EQ(At(10, 60), PagePixel(10));
}

TEST_F(Transition, NeverTearsTheNextPageWhenNoFrameWasDrawnInTime)
{
    Build();
    Run(State::Uncovering);
    // No Draw follows Start, so the capture is still pending when the motion ends. It must not be
    // taken from the next page.
    for (bar->Start(State::Covering); !bar->IsIdle();)
        bar->Step();
    Run(State::Uncovering);
    EXPECT_EQ(At(30, 0), PagePixel(30));
}

TEST_F(Transition, DoesWithoutTheTearWhenThePictureIsTooSmall)
{
    // A picture of 32 rows cannot hold the 64 rows of the page.
    Build(Pace, Side / 2);
    Tear(3);
    EXPECT_EQ(At(30, 0), PagePixel(30));
}

TEST_F(Transition, ComesToAnEndWithAnyPace)
{
    for (const int32_t value : {0, CIniReader::Missing, 1'000'000}) {
        // Build adds the page again, so the one from the round before has to leave the group
        // first.
        group.RemoveLayer(page);
        Build({value, value, value, value == 1'000'000 ? 1 : value});
        EXPECT_LT(Run(State::Uncovering), 20) << value;
        EXPECT_LT(Run(State::Covering), 30) << value;
    }
}

}  // namespace

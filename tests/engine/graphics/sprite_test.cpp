/*
 * Checks single sprites against small definition files that WriteSprite puts on the test device.
 * Loading goes through two caches, one for definitions and one for images, which the tests look
 * into directly. Frames, animations, bounds and alpha are then driven through the setters and read
 * back without drawing.
 */
#include "engine/base/fatal.h"
#include "engine/graphics/image_cache.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_def_cache.h"
#include "tests/support/picture_files.h"
#include "tests/support/test_device.h"

#include <gtest/gtest.h>

#include <set>

namespace {

class Sprites : public testing::Test {
protected:
    // The frames, as letters, that the next ticks show.
    static std::string Play(CSprite& sprite, int ticks)
    {
        std::string shown;
        for (int i = 0; i < ticks; ++i) {
            sprite.Animate();
            shown += static_cast<char>('A' + sprite.GetFrame());
        }
        return shown;
    }

    TestDevice device;
};

TEST_F(Sprites, StartAsTheirDefinitionSaysAndShareIt)
{
    WriteSprite(device, "a.spr", 6, 4, 3,
                "DefFlags = BLT_LIGHTEN | ALPHA_PIXEL | GRAB_CENTER\nDefAlpha = 9\nDefZoom = 512\nDefPhase = 2\n"
                "DefRotate = 0x5A0000\nbmpflags = GRAYSCALE");
    {
        CSprite model(u"a.spr");
        // Changes to the model must not reach the copy, which starts over from the shared
        // definition with x 0 and alpha 9.
        model.SetPosition(5, 6, 7);
        model.SetAlpha(1);
        const CSprite copy(model);
        EXPECT_EQ(copy.GetDefinition(), CSprite(u"a.SPR").GetDefinition());
        EXPECT_EQ(copy.GetFlags(), BLT_LIGHTEN | GRAB_CENTER) << "the image has no alpha plane";
        EXPECT_EQ(std::tuple(copy.GetX(), copy.GetWidth(), copy.GetHeight(), copy.GetFrame()), std::tuple(0, 6, 4, 2));
        EXPECT_EQ(std::tuple(copy.GetAlpha(), copy.GetZoom(), copy.GetAngle()), std::tuple(9, 512, ToFixed(90)));
        EXPECT_TRUE(g_ImageCache->FindEntry(u"a.spr.bmp", GRAYSCALE)) << "added light is not colour-corrected";
    }
    EXPECT_FALSE(g_SpriteDefCache->FindEntry(u"a.spr", 0));
    EXPECT_FALSE(g_ImageCache->FindEntry(u"a.spr.bmp", GRAYSCALE));
}

TEST_F(Sprites, WithoutAUsableImageAreReportedByName)
{
    device.WriteFile("text.bmp", "no picture");
    for (const auto& [text, named] : {std::pair("Stripes = 4", "bad.spr"), std::pair("bmp = \"text.bmp\"", "bad.spr"),
                                      std::pair("bmp = \"gone.bmp\"", "gone.bmp")}) {
        // One name serves all three cases, so a failed load must leave nothing cached, or the last
        // would not name gone.bmp.
        device.WriteFile("bad.spr", text);
        EXPECT_THROW(CSprite(u"bad.spr"), FatalExit);
        EXPECT_NE(device.ErrorLog().find(named), std::string::npos) << text;
    }
    EXPECT_FALSE(CSprite().Load(u"gone.spr", IfMissing::Quiet));
    EXPECT_THROW(CSprite().LoadBitmap(u"text.bmp"), FatalExit);
}

TEST_F(Sprites, ShowOnlyFramesThatExist)
{
    // The picture is 16 rows high, so neither -4 nor 17 stripes can divide it. It becomes one
    // frame, and the phase of -1 falls back to frame 0.
    for (const auto* stripes : {"Stripes = -4", "Stripes = 17"}) {
        WriteSprite(device, "odd.spr", 2, 4, 4, std::string(stripes) + "\nDefPhase = -1");
        const CSprite whole(u"odd.spr");
        EXPECT_EQ(std::tuple(whole.GetHeight(), whole.GetFrameCount(), whole.GetFrameOffset()), std::tuple(16, 1, 0u));
    }

    WriteSprite(device, "a.spr", 2, 4, 4, "DefPhase = 9");
    CSprite sprite(u"a.spr");
    EXPECT_EQ(sprite.GetFrameOffset(), 0u);
    std::set<int32_t> seen;
    for (int i = 0; i < 50; ++i) {
        sprite.SetFrame(CSprite::RandomFrame);
        // Numbers outside 0 to 3 are ignored, not clamped: clamping would pin every round to frame
        // 3 or 0 and leave one value in the set.
        sprite.SetFrame(4);
        sprite.SetFrame(-2);
        seen.insert(sprite.GetFrame());
    }
    EXPECT_EQ(seen, (std::set{0, 1, 2, 3}));
}

TEST_F(Sprites, PlayIntroLoopAndOutroAndHandOverToTheQueue)
{
    // After the name come the delay and up to three parts: intro, loop and outro. With a delay of
    // 1, "once" shows each frame for two ticks, and having no loop it stops on G.
    WriteSprite(device, "a.spr", 1, 1, 8, R"(
Animation = "quick", 0, "AB", "CD"
Animation = "full", 0, "A", "BC", "DE"
Animation = "once", 1, "FG"
Animation = "end", 0, "", "", "GH"
)");
    // A successor queued during the loop waits for the loop's end and the outro: "full" shows ABC,
    // DE, then A. Queued during the intro it skips the loop, so "quick" goes from B to F. An
    // unknown name asked for last drops the one waiting, and "full" loops on.
    const struct {
        const char* first;
        int ticksBeforeQueue;
        std::vector<const char*> queue;
        std::string expected;
        bool stillPlaying;
    } cases[] = {
        {"QUICK", 0, {}, "ABCDCD", true},        {"once", 0, {}, "FFGGG", false},
        {"once", 0, {}, "FFGG", true},           {"end", 0, {}, "GH", false},
        {"quick", 3, {"end"}, "ABCDGH", false},  {"quick", 1, {"once"}, "ABBFFG", true},
        {"full", 2, {"quick"}, "ABCDEAB", true}, {"full", 2, {"quick", "unknown"}, "ABCBCBC", true},
    };
    for (const auto& c : cases) {
        CSprite sprite(u"a.spr");
        sprite.PlayAnimation(c.first);
        std::string shown = Play(sprite, c.ticksBeforeQueue);
        for (const char* name : c.queue)
            sprite.PlayAnimation(name);
        shown += Play(sprite, static_cast<int>(c.expected.size()) - c.ticksBeforeQueue);
        EXPECT_EQ(shown, c.expected);
        EXPECT_EQ(sprite.IsAnimating(), c.stillPlaying) << c.expected;
    }

    WriteSprite(device, "still.spr", 1, 1);
    CSprite reloaded(u"a.spr");
    reloaded.PlayAnimation("full");
    reloaded.Load(u"still.spr");
    EXPECT_EQ(Play(reloaded, 2), "AA");
}

TEST_F(Sprites, HaveBoundsByZoomModeAndGrabPoint)
{
    // Position less origin is (50, 50), and a zoom of 2048 doubles the 10 pixels in the RZ modes.
    // Rotating bounds do not shrink with the angle: half the diagonal of 20 by 20 is 14.1, which
    // gives 36 to 65 even at 5 degrees.
    const struct {
        BlitFlags flags;
        int32_t degrees;
        Rect expected;
    } cases[] = {
        {GRAB_CENTER, 0, {45, 45, 56, 56}},
        {GRAB_RIGHT | GRAB_BOTTOM, 0, {40, 40, 50, 50}},
        {RZ_ZOOMED, 0, {50, 50, 72, 72}},
        {RZ_ROTOZOOMED, 5, {36, 36, 65, 65}},
        {RZ_ROTOZOOMED | GRAB_RIGHT, 45, {34, 34, 67, 67}},
    };
    for (const auto& c : cases) {
        CSprite sprite;
        sprite.SetImage(std::make_unique<CImage>(10, 10), c.flags);
        sprite.SetPosition(53, 54);
        sprite.SetZoom(2048);
        sprite.SetAngle(ToFixed(c.degrees));
        EXPECT_EQ(sprite.GetBounds(3, 4), c.expected) << std::hex << c.flags;
    }
}

TEST(SpriteAlpha, StopsAtBothEnds)
{
    CSprite sprite;
    // 30 + 40 stops at the top and still counts as a change; one more changes nothing, so it
    // returns false.
    sprite.SetAlpha(30);
    EXPECT_TRUE(sprite.AddAlpha(40));
    EXPECT_FALSE(sprite.AddAlpha(1));
    EXPECT_TRUE(sprite.AddAlpha(-40));
    EXPECT_EQ(sprite.GetAlpha(), 0);
}

}  // namespace

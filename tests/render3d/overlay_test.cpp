/*
 * Draws a run-length image layer and a radar layer into the fixture's frame and compares the
 * pixels that result. The image is checked pixel by pixel against the function that generated it.
 * The radar is checked by the box, count and colour of its blips, after Show has replaced the
 * contacts, wiped the frame and drawn once.
 */
#include "engine/graphics/sprite.h"
#include "render3d/layers/radar_layer.h"
#include "render3d/layers/rle_image_layer.h"
#include "tests/render3d/stage.h"
#include "tests/support/picture_files.h"

namespace {

using RunLengthImages = Stage;

TEST_F(RunLengthImages, ShowAllButTheirKeyPixelsWithinTheClip)
{
    // The runs of both kinds are longer than one word can count.
    const auto pixelAt = [](int32_t x, int32_t y) -> Pixel {
        // Rows 0 to 89 are one long run of key pixels and rows 90 to 180 one long run of colours.
        // Below them a key pixel alternates with two coloured ones, which tests short runs.
        return y < 90 || (y > 180 && x % 3 == 0) ? ColorKey : 1 + x + 64 * y;
    };
    const Rect screen{0, 0, ScreenWidth, ScreenHeight};
    const struct {
        // The second image hangs over the left, right and bottom edges. The third is cut on all
        // four sides, so drawing has to start and stop in the middle of runs.
        Rect image, clip;
    } cases[] = {
        {Rect::FromSize(0, 100, 480, 200), screen},
        {Rect::FromSize(-20, 450, 600, 200), screen},
        {Rect::FromSize(30, -95, 50, 200), {40, 5, 61, 90}},
    };
    for (const auto& c : cases) {
        WritePattern("overlay.bmp", c.image.Width(), c.image.Height(), pixelAt);
        CRleImageLayer layer(u"overlay.bmp", c.image.left, c.image.top);
        // Setting the position to 0, 0 must not discard the offset given to the constructor.
        layer.SetPosition(0, 0);
        EXPECT_EQ(layer.GetRect(), c.image);

        Wipe();
        DrawTarget target = Target();
        target.clip = c.clip;
        layer.Draw(target);
        for (int32_t i = 0; i < ScreenWidth * ScreenHeight; ++i) {
            const int32_t x = i % ScreenWidth, y = i / ScreenWidth;
            const bool covered = Intersect(c.image, c.clip).Contains(x, y);
            const Pixel source = covered ? pixelAt(x - c.image.left, y - c.image.top) : ColorKey;
            ASSERT_EQ(frame[i], source == ColorKey ? 0 : source) << x << ", " << y;
        }
    }
}

class Radar : public Stage {
protected:
    struct Contact final : G3DObject {
        std::optional<RadarInfo> GetRadarInfo() const override { return info; }
        RadarInfo info;
    };

    Radar()
    {
        WriteImage(device, "frame.bmp", 100, 40, Blue);
        // The frame spans 100 by 40 pixels from (50, 80), so its centre is (100, 100). It only
        // gives the radar its place: the tests count on its own pixels not being drawn.
        frameSprite.LoadBitmapAt(u"frame.bmp", 50, 80, 0, 0);
        radar.SetFrameSprite(&frameSprite);
    }

    void Show(std::initializer_list<RadarInfo> contacts)
    {
        scene.RemoveAll();
        for (const RadarInfo& info : contacts) {
            auto contact = std::make_unique<Contact>();
            contact->info = info;
            scene.Add(std::move(contact));
        }
        Wipe();
        radar.Draw(Target());
    }

    // The radar keeps a pointer to this sprite, so the sprite is declared first and destroyed
    // last.
    CSprite frameSprite;
    CRadarLayer radar{scene};
};

TEST_F(Radar, PlacesABlipByDirectionAndSizesItByDistance)
{
    const struct {
        Vec3 point;
        Rect box;
        // Distance does not move a blip, it only shrinks it. A point straight to the side lies 45
        // of the 50 pixels towards the edge, and one straight up 18 of 20. The box starts at that
        // spot, and a width of 5, 4, 3 or 1 leaves 13, 12, 5 or 1 pixels.
        size_t pixels;
    } cases[] = {
        {Units(0, 0, 0), {100, 100, 105, 105}, 13},
        {Units(48, 0, 0), {145, 100, 149, 104}, 12},
        {Units(0, -64, 0), {100, 82, 103, 85}, 5},
        {Units(0, 0, 100), {100, 100, 101, 101}, 1},
        {Units(0, 0, 110), {}, 0},
        {Units(0, 0, 8000), {}, 0},
    };
    for (const auto& c : cases) {
        Show({{c.point, Red, FixedOne}});
        EXPECT_EQ(Painted(), c.box);
        EXPECT_EQ(PaintedCount(), c.pixels);
    }
}

TEST_F(Radar, PutsTheNearestContactAheadOnTopAndDimsThoseBehind)
{
    const RadarInfo behind{Units(0, 0, -1), White}, near{Units(0, 0, 2), Red}, far{Units(0, 0, 3), Green};
    // A colour of 0 keeps a contact off the radar, even though this one is the nearest ahead.
    const RadarInfo unlisted{Units(0, 0, 1), 0};
    Show({behind, unlisted, near, far});
    EXPECT_EQ(At(102, 102), Red);
    Show({far, near, behind});
    EXPECT_EQ(At(102, 102), Red);
    Show({behind});
    EXPECT_EQ(At(102, 102), PackPixel(15, 31, 15));
}

TEST_F(Radar, BlinksTheTargetEveryEightFrames)
{
    std::string seen;
    for (int32_t i = 0; i < 17; ++i) {
        Show({{Units(0, 0, 1), Red, 0, true}});
        seen += At(102, 102) == Red ? '#' : '.';
    }
    // The count advances before it is tested, so the first lit phase has 7 frames, for counts 1 to
    // 7, and the dark one has 8.
    EXPECT_EQ(seen, "#######........##");
}

}  // namespace

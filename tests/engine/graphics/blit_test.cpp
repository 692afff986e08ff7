/*
 * Compares BlitSprite with BlitModel, which works out each screen pixel on its own, and then with
 * tables of hand-worked results. The random test loads a strip of noise, gives the sprite random
 * settings and draws it twice on copies of one background, once through Drawn and once through the
 * model; the two must match in every pixel. The model settles the clipped area first, then takes a
 * sample for each pixel in it and combines that with what lies below. Colours have 5, 6 and 5
 * bits, and a weight of 32 is full cover.
 */
#include "engine/graphics/blit.h"
#include "engine/graphics/draw_target.h"
#include "engine/graphics/sine_degrees.h"
#include "engine/graphics/sprite.h"
#include "tests/support/frames.h"
#include "tests/support/test_device.h"
#include "tools/formats/bmp_writer.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <random>

namespace {

constexpr int32_t CanvasSide = 64;
constexpr Rect WholeCanvas{0, 0, CanvasSide, CanvasSide};

using Canvas = std::vector<Pixel>;

Canvas Drawn(Canvas canvas, CSprite& sprite, const BlitClip& clip = {.area = WholeCanvas})
{
    BlitSprite(DrawTarget::Over(canvas.data(), CanvasSide, CanvasSide), sprite, clip);
    return canvas;
}

Canvas Filled(Pixel color)
{
    return Canvas(CanvasSide * CanvasSide, color);
}

// The rules of drawing, one pixel and one channel at a time.
class BlitModel {
public:
    BlitModel(const CSprite& sprite, const BlitClip& clip)
        : sprite(sprite), flags(sprite.GetFlags()), mode(flags & ZoomModeMask), w(sprite.GetWidth()),
          h(sprite.GetHeight()), zoom(mode != 0 ? sprite.GetZoom() : 1024), position{sprite.GetX() - clip.offsetX,
                                                                                     sprite.GetY() - clip.offsetY},
          box(mode == RZ_ROTOZOOMED ? TurnedBox() : UprightBox()), area(Intersect(box, clip.area))
    {}

    Canvas DrawOn(Canvas canvas)
    {
        // The mean is taken once, before a pixel is written, so the drawing can't sway its own
        // choice. An empty area is left out because MeanBrightness divides by its size. The choice
        // stays in flags, so one model serves for one drawing.
        if ((flags & BLT_DYNAMIC) && !area.IsEmpty())
            flags |= MeanBrightness(canvas) < 128 ? BLT_LIGHTEN : BLT_DARKEN;

        for (int32_t y = area.top; y < area.bottom; ++y) {
            for (int32_t x = area.left; x < area.right; ++x) {
                if (const auto sample = mode == RZ_ROTOZOOMED ? TurnedSample(x, y) : UprightSample(x, y))
                    canvas[y * CanvasSide + x] = Combine(*sample, canvas[y * CanvasSide + x]);
            }
        }
        return canvas;
    }

private:
    struct Sample {
        Pixel color;
        // May pass 32: full cover under a layer alpha of 48 gives 32 * 48 >> 5 = 48. Combine caps
        // it only after UprightSample has averaged, so weights of 48, 48, 0 and 0 come to 24 and
        // not 16.
        int32_t weight;
    };

    template <typename Rule>
    static Pixel EachChannel(Pixel a, Pixel b, Rule rule)
    {
        return PackPixel(rule(RedOf(a), RedOf(b), 30), rule(GreenOf(a), GreenOf(b), 62),
                         rule(BlueOf(a), BlueOf(b), 30));
    }

    // Sizes round to the nearest pixel: 11 at zoom 1536 is 16.5 and becomes 17. A grab shifts the
    // box only when it is the sole bit of its pair; with both bits set neither comparison holds,
    // and the position is the left or top edge.
    Rect UprightBox() const
    {
        const int32_t width = (w * zoom + 512) >> 10;
        const int32_t height = (h * zoom + 512) >> 10;
        const BlitFlags across = flags & (GRAB_RIGHT | GRAB_HCENTER);
        const BlitFlags down = flags & (GRAB_BOTTOM | GRAB_VCENTER);
        return Rect::FromSize(position.x - (across == GRAB_RIGHT) * width - (across == GRAB_HCENTER) * (width / 2),
                              position.y - (down == GRAB_BOTTOM) * height - (down == GRAB_VCENTER) * (height / 2),
                              width, height);
    }

    // Turns the four corners about the centre and takes their hull, cutting toward zero. A picture
    // 10 wide at zoom 1024 and angle 0 reaches from -5 to 5.
    Rect TurnedBox() const
    {
        Rect corners;
        for (const int64_t u : {-w * zoom, w * zoom}) {
            for (const int64_t v : {-h * zoom, h * zoom}) {
                const auto x = static_cast<int32_t>((u * Cos() + v * Sin()) / 2 / 1024 / FixedOne);
                const auto y = static_cast<int32_t>((v * Cos() - u * Sin()) / 2 / 1024 / FixedOne);
                corners = {std::min(corners.left, x), std::min(corners.top, y), std::max(corners.right, x),
                           std::max(corners.bottom, y)};
            }
        }
        return corners.Shifted(position.x, position.y);
    }

    Fixed Sin() const { return FixedSinDeg(sprite.GetAngle()); }
    Fixed Cos() const { return FixedSinDeg(sprite.GetAngle() + ToFixed(90)); }

    int32_t MeanBrightness(const Canvas& canvas) const
    {
        int32_t sum = 0;
        for (int32_t i = 0; i < std::ssize(canvas); ++i) {
            if (area.Contains(i % CanvasSide, i / CanvasSide))
                sum += RedOf(canvas[i]) * 8 + GreenOf(canvas[i]) * 4 + BlueOf(canvas[i]) * 8;
        }
        return sum / (3 * area.Width() * area.Height());
    }

    Sample At(int32_t u, int32_t v) const
    {
        // Frames lie one below another. The clamp serves the neighbours that UprightSample
        // averages: three rows at zoom 512 fill two screen rows, and the second asks for rows 2
        // and 3, of which 3 is past the end.
        const int32_t index = (sprite.GetFrame() * h + std::min(v, h - 1)) * w + std::min(u, w - 1);
        const int32_t weight = flags & ALPHA_PIXEL ? sprite.GetImage().alpha[index] : 32;
        return {sprite.GetImage().pixels[index], flags & ALPHA_LAYER ? weight * sprite.GetAlpha() >> 5 : weight};
    }

    std::optional<Sample> Keyed(Sample sample) const
    {
        return (flags & TRANS_COLOR) && sample.color == ColorKey ? std::nullopt : std::optional(sample);
    }

    std::optional<Sample> UprightSample(int32_t x, int32_t y) const
    {
        // Source pixels per screen pixel, in 1024ths. Zoom 0 does not get here, because its box is
        // empty.
        const int32_t step = 1048576 / zoom;
        // Columns cut off at the left are dropped as whole source pixels and the fraction starts
        // afresh at the clip edge, while rows keep theirs. At zoom 2048 with three columns cut,
        // the second visible column reads 1 + (512 >> 10) = 1, but a row 4 below the box top reads
        // 4 * 512 >> 10 = 2.
        const int32_t first = (area.left - box.left) * step >> 10;
        const int32_t u = first + ((x - area.left) * step >> 10);
        const int32_t v = (y - box.top) * step >> 10;
        if (mode != RZ_HQZOOMED || !Keyed(At(u, v)))
            return Keyed(At(u, v));

        const int32_t u2 = first + (((x - area.left) * step + step / 2) >> 10);
        const int32_t v2 = v + (step >> 11);
        const std::array four{At(u, v), At(u2, v), At(u, v2), At(u2, v2)};
        const auto sum = [&](auto of) { return of(four[0]) + of(four[1]) + of(four[2]) + of(four[3]); };
        // One neighbour in the key colour is enough to keep the first sample's colour, with or
        // without TRANS_COLOR. The weights are averaged all the same.
        const bool nearKey = four[1].color == ColorKey || four[2].color == ColorKey || four[3].color == ColorKey;
        const Pixel mean = PackPixel(sum([](Sample s) { return RedOf(s.color); }) / 4,
                                     sum([](Sample s) { return GreenOf(s.color); }) / 4,
                                     (sum([](Sample s) { return BlueOf(s.color); }) + 2) / 4);
        return Sample{nearKey ? four[0].color : mean, (sum([](Sample s) { return s.weight; }) + 2) / 4};
    }

    std::optional<Sample> TurnedSample(int32_t x, int32_t y) const
    {
        // The inverse scale is 256 at zoom 1024. Above zoom 262144 it is 0, and each pixel in the
        // box then reads the centre of the picture.
        const int64_t q = 67108864 / zoom >> 8;
        const int64_t dx = x - position.x;
        const int64_t dy = y - position.y;
        const auto u = static_cast<int32_t>(q * (Cos() / 256 * dx - Sin() / 256 * dy) / FixedOne);
        const auto v = static_cast<int32_t>(q * (Sin() / 256 * dx + Cos() / 256 * dy) / FixedOne);
        // The half size itself is excluded, so 10 columns show only offsets -4 to 4, and a picture
        // one pixel wide or high shows nothing.
        return std::abs(u) < w / 2 && std::abs(v) < h / 2 ? Keyed(At(w / 2 + u, h / 2 + v)) : std::nullopt;
    }

    Pixel Combine(Sample sample, Pixel under) const
    {
        const int32_t weight = std::min(sample.weight, 32);
        if (flags & ALPHA_SEMI)
            return EachChannel(sample.color, under, [](int s, int d, int) { return s / 2 + d / 2; });
        if (!(flags & (BLT_LIGHTEN | BLT_DARKEN)))
            return Blend(sample.color, under, weight);

        // The weight scales the source toward black before it is added or taken away. A result of
        // 0 has to leave the pixel as it is, since the rule below clears low bits and would turn
        // 0xFFFF into 0xF7DE.
        const Pixel scaled = Blend(sample.color, 0, weight);
        if (scaled == 0)
            return under;
        const int32_t sign = flags & BLT_LIGHTEN ? 1 : -1;
        return EachChannel(scaled, under,
                           [sign](int s, int d, int top) { return std::clamp((d & ~1) + sign * (s & ~1), 0, top); });
    }

    // Members are initialized in the order declared here, and the constructor needs it: mode reads
    // flags, zoom reads mode, box reads the size, zoom and position, and area reads box.
    const CSprite& sprite;
    BlitFlags flags;
    BlitFlags mode;
    int32_t w, h, zoom;
    Point position;
    Rect box;
    Rect area;
};

class Blit : public testing::Test {
protected:
    int32_t Between(int32_t low, int32_t high) { return low + static_cast<int32_t>(random() % (high - low + 1)); }

    template <typename T>
    T OneOf(std::initializer_list<T> choices)
    {
        return choices.begin()[random() % choices.size()];
    }

    Pixel RandomPixel() { return OneOf<Pixel>({0, ColorKey, Pixel(random()), Pixel(random()), Pixel(random())}); }

    // Three frames of noise with an alpha plane.
    void LoadRandomStrip(CSprite& sprite)
    {
        const int32_t width = Between(1, 40);
        const int32_t height = Between(1, 24);
        device.WriteFile("noise.bmp", WriteBmp32(width, std::vector<BmpColor>(width * height * 3)));
        device.WriteFile("noise.spr", "bmp = \"noise.bmp\"\nStripes = " + std::to_string(height));
        sprite.Load(u"noise.spr");
        for (Pixel& pixel : sprite.GetImage().pixels)
            pixel = RandomPixel();
        for (uint8_t& weight : sprite.GetImage().alpha)
            weight = static_cast<uint8_t>(OneOf({0, 32, Between(0, 32)}));
    }

    void Randomize(CSprite& sprite)
    {
        BlitFlags flags = OneOf<BlitFlags>({0, 0, ALPHA_SEMI, BLT_LIGHTEN, BLT_DARKEN, BLT_DYNAMIC});
        flags |= flags == ALPHA_SEMI ? 0 : random() & (ALPHA_LAYER | ALPHA_PIXEL);
        flags |= random() & (TRANS_COLOR | HorizontalGrabMask | VerticalGrabMask);
        sprite.SetFlags(flags | OneOf<BlitFlags>({0, RZ_ZOOMED, RZ_HQZOOMED, RZ_ROTOZOOMED}));
        sprite.SetFrame(Between(0, 2));
        sprite.SetAlpha(OneOf({0, 32, 48, Between(1, 31), Between(1, 31)}));
        sprite.SetZoom(
            OneOf({0, 512, 1024, Between(1, 512), Between(256, 3000), Between(256, 3000), Between(1, 2000000)}));
        sprite.SetAngle(OneOf({ToFixed(90 * Between(-4, 4)), Between(ToFixed(-720), ToFixed(720))}));
        const Point position{Between(-10, 74), Between(-10, 74)};
        sprite.SetPosition(position.x, position.y);
    }

    TestDevice device;
    // The default seed gives the same sequence on each run, so the strip and draw number in a
    // failure can be reached again.
    std::mt19937 random;
};

TEST_F(Blit, EveryBlitterAgreesWithThePixelModelAndStaysInTheSpritesBounds)
{
    for (int strip = 0; strip < 40; ++strip) {
        CSprite sprite;
        LoadRandomStrip(sprite);
        Canvas background = Filled(0);
        std::generate(background.begin(), background.end(), [this] { return static_cast<Pixel>(random()); });

        for (int draw = 0; draw < 100; ++draw) {
            Randomize(sprite);
            // The clip may be inside out, as when its left is 20 and its right 18, and then
            // nothing may be drawn.
            const BlitClip clip{
                Between(-5, 5), Between(-5, 5), {Between(0, 20), Between(0, 20), Between(18, 64), Between(18, 64)}};
            const Canvas drawn = Drawn(background, sprite, clip);
            ASSERT_TRUE(drawn == BlitModel(sprite, clip).DrawOn(background))
                << "strip " << strip << ", draw " << draw << ", flags " << std::hex << sprite.GetFlags();

            const Rect inked = PaintedArea(Drawn(Filled(0), sprite, clip), CanvasSide);
            ASSERT_EQ(Intersect(inked, sprite.GetBounds(clip.offsetX, clip.offsetY)), inked);
        }
    }
}

TEST_F(Blit, CombinesPixels)
{
    // In the BLT_DARKEN case 0x0841 holds 1, 2 and 1. With the low bits cleared, only the green 2
    // is left to take from 62.
    const struct {
        BlitFlags flags;
        Pixel source, under, expected;
    } cases[] = {
        {ALPHA_LAYER, 0xFFFF, 0x0000, 0x7BEF}, {ALPHA_SEMI, 0xFFFF, 0xFFFF, 0xF7DE},
        {BLT_LIGHTEN, 0x8410, 0x8410, 0xF7DE}, {BLT_LIGHTEN, 0x0000, 0xFFFF, 0xFFFF},
        {BLT_DARKEN, 0x0841, 0xFFFF, 0xF79E},  {BLT_DYNAMIC, 0x1082, 0x0000, 0x1082},
        {BLT_DYNAMIC, 0x1082, 0xFFFF, 0xE75C}, {ALPHA_PIXEL, 0x1234, 0xFFFF, 0x1234},
    };
    for (const auto& c : cases) {
        CSprite sprite;
        sprite.SetImage(std::make_unique<CImage>(1, 1, c.source), c.flags);
        sprite.SetAlpha(16);
        EXPECT_EQ(Drawn(Filled(c.under), sprite)[0], c.expected) << std::hex << c.flags;
        EXPECT_EQ(sprite.GetFlags(), c.flags & ~ALPHA_PIXEL) << "the image has no alpha plane";
    }
}

TEST_F(Blit, PlacesAndSizesThePicture)
{
    // In the turned 11 by 10 case the columns run from -7 to 7 about x 30, while the box's bottom,
    // 7.5 cut to 7, ends the rows at 36. At zoom INT32_MAX, 3000 columns become some 6.3 billion,
    // so half of them still cover the canvas from either end of the int32_t range.
    const struct {
        BlitFlags flags;
        int32_t width, zoom, x;
        Rect expected;
    } cases[] = {
        {GRAB_CENTER, 31, 1024, 30, {15, 25, 46, 35}},
        {GRAB_RIGHT | GRAB_HCENTER | GRAB_BOTTOM, 10, 1024, 30, {30, 20, 40, 30}},
        {RZ_ZOOMED, 10, 2048, 30, {30, 30, 50, 50}},
        {RZ_ROTOZOOMED, 10, 1024, 30, {26, 26, 35, 35}},
        {RZ_ROTOZOOMED, 11, 1536, 30, {23, 23, 38, 37}},
        {RZ_ZOOMED, 10, -1024, 30, {}},
        {RZ_HQZOOMED | GRAB_CENTER, 3000, INT32_MAX, INT32_MIN, WholeCanvas},
        {RZ_ROTOZOOMED, 3000, INT32_MAX, INT32_MAX, WholeCanvas},
        {GRAB_RIGHT, 10, 1024, INT32_MIN, {}},
    };
    for (const auto& c : cases) {
        CSprite sprite;
        sprite.SetImage(std::make_unique<CImage>(c.width, 10, 0xFFFF), c.flags);
        sprite.SetZoom(c.zoom);
        sprite.SetPosition(c.x, 30);
        EXPECT_EQ(PaintedArea(Drawn(Filled(0), sprite), CanvasSide), c.expected) << std::hex << c.flags;
    }
}

// The angle is cut to a tenth of a degree and wrapped, so 390.09 reads as 30. Table values count
// in steps of 4, and 150 degrees lies one step below 30 degrees: 32764 against 32768.
TEST(SineDegrees, ComesFromATableOfTenths)
{
    EXPECT_EQ(FixedSinDeg(ToFixed(30)), 32768);
    EXPECT_EQ(FixedSinDeg(ToFixed(-30)), -32768);
    EXPECT_EQ(FixedSinDeg(ToFixed(390.09)), 32768);
    EXPECT_EQ(FixedSinDeg(ToFixed(150)), 8191 * 4);
    EXPECT_EQ(FixedSinDeg(ToFixed(45)), 11585 * 4);
    EXPECT_EQ(FixedSinDeg(ToFixed(90 * 361)), FixedOne);
    EXPECT_EQ(FixedSinDeg(ToFixed(270)), -FixedOne);
}

}  // namespace

/*
 * Builds small fonts in a test device, renders text with them and reads the result back as
 * characters or pixel values. LoadStrip writes a strip one pixel high, and LoadFont adds the
 * sprite, character list and font file that lead to it. Picture then turns rendered ink into '#'
 * and other pixels into '.'. Each load goes into the one font of the fixture, so a check sees the
 * last one loaded.
 */
#include "engine/base/fatal.h"
#include "engine/graphics/font.h"
#include "tests/support/picture_files.h"
#include "tests/support/test_device.h"
#include "tools/formats/bmp_writer.h"

#include <gtest/gtest.h>

namespace {

class Fonts : public testing::Test {
protected:
    static constexpr Pixel Paper = 0x0010;
    static constexpr Pixel Ink = 0xFFFF;

    // A font one pixel high, from a strip in which '#' is ink.
    bool LoadStrip(std::string_view strip, std::string_view characters, const std::string& keys = "")
    {
        std::vector<Pixel> pixels;
        for (const char column : strip)
            pixels.push_back(column == '#' ? Ink : Paper);
        WriteImage(device, "strip.bmp", static_cast<int32_t>(pixels.size()), pixels);
        return LoadFont(characters, keys);
    }

    bool LoadFont(std::string_view characters, const std::string& keys)
    {
        device.Remount();  // the font still holds the former strip of the same name
        device.WriteFile("strip.spr", "bmp = \"strip.bmp\"\nDefFlags = BLT_LIGHTEN");
        device.WriteFile("chars.txt", characters);
        device.WriteFile("fonts/f.fnt", keys + "\nChars = \"chars.txt\"\nSprite = \"strip.spr\"");
        return font.Load(u"f");
    }

    // The rows of rendered text, parted by '|'.
    std::string Picture(std::u16string_view text, int32_t wrapWidth, TextAlign align = TextAlign::Left) const
    {
        const auto sprite = font.RenderText(text, wrapWidth, align);
        std::string picture;
        for (int32_t y = 0; y < sprite->GetHeight(); ++y) {
            picture += y > 0 ? "|" : "";
            for (int32_t x = 0; x < sprite->GetWidth(); ++x)
                picture += sprite->GetImage().At(x, y) == Ink ? '#' : '.';
        }
        return picture;
    }

    TestDevice device;
    CFont font;
};

TEST_F(Fonts, SplitTheStripAtEmptyColumns)
{
    EXPECT_TRUE(LoadStrip(".##.###..#.##.", "ae1"));
    EXPECT_EQ(Picture(u"a1 e?", 100), ".###.###..") << "the first glyph has column 0, the space the width of 1";

    // The strip ends in ink, with no empty column to close the b, so loading reports false. The a
    // still advances 3 + 2 columns, and the b, left without a width, only the 2 of CharDist.
    EXPECT_FALSE(LoadStrip(".##.#", "ab", "CharDist = 2"));
    EXPECT_EQ(font.GetAdvance(u'a'), 5);
    EXPECT_EQ(font.GetAdvance(u'b'), 2);
}

TEST_F(Fonts, WrapBeforeALineReachesTheWidth)
{
    WriteFont(device, "f");
    font.Load(u"f");
    // A line must stay below the width, so "one two" fits 57 but not 56. A character too wide for
    // the limit still gets a line of its own.
    const struct {
        std::u16string_view text;
        int32_t wrapWidth;
        std::string_view expected;
    } cases[] = {
        {u"one two three", 57, "one two\nthree"},
        {u"one two three", 56, "one\ntwo\nthree"},
        {u"abcdefg hi", 25, "abc\ndef\ng\nhi"},
        {u"a\n\nb\rc", 100, "a\n\nb\nc"},
        {u"abc", 3, "a\nb\nc"},
        {u"", 100, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadText(*font.RenderText(c.text, c.wrapWidth)), c.expected);

    // The extra spacing of 3 is added below the last line too.
    EXPECT_EQ(font.RenderText(u"a\nb", 100, TextAlign::Left, {}, 3)->GetHeight(), 2 * (TestFontHeight + 3));
    EXPECT_EQ(font.RenderText(std::u16string(299, u'\n'), 100)->GetHeight(), 300 * TestFontHeight);
}

TEST_F(Fonts, CentreAndJustifyLines)
{
    LoadStrip("..#.", "e");
    EXPECT_EQ(Picture(u"eeeee\ne", 100, TextAlign::Centered), "#####..|..#....");
    // A line ended by '\r' is justified, and one ended by '\n' is not. The first line is 5 columns
    // wide and has 3 to spare for two gaps, so one grows by 1 and the next by 2.
    EXPECT_EQ(Picture(u"e e e\re e\ne e e eeee", 8, TextAlign::Justified),
              "#..#...#...|#.#........|#..#...#...|####.......");
}

TEST_F(Fonts, CutGlyphsThatOverhangTheImage)
{
    // The glyph is 6 columns wide but advances 6 - 5 = 1. Two of them give an image of 4 columns,
    // and the second, drawn from column 1, is cut at its edge.
    LoadStrip("..######.", "a", "CharDist = -5");
    EXPECT_EQ(Picture(u"aa", 100), "####");
    EXPECT_EQ(Picture(u"aa", -9999), "###|###");
}

TEST_F(Fonts, PaintInkAndBackgroundByTheirSettings)
{
    // The paint value holds red in its low byte, so 0x0000FF becomes 0xF800. With DoColor set, the
    // font's own colour wins over the paint.
    const struct {
        const char* keys;
        std::optional<uint32_t> paint;
        Pixel ink, background;
    } cases[] = {
        {"Mode = NORMAL", {}, Ink, Paper},
        {"Mode = LIGHTS", 0x0000FF, 0xF800, 0},
        {"Mode = MAGENTA\nDoColor = 1\nColor = #07E0", 0x0000FF, 0x07E0, ColorKey},
    };
    for (const auto& c : cases) {
        LoadStrip("..#.", "a", c.keys);
        const auto text = font.RenderText(u"a", 100, TextAlign::Left, c.paint);
        EXPECT_EQ(text->GetImage().At(0, 0), c.ink) << c.keys;
        EXPECT_EQ(text->GetImage().At(1, 0), c.background) << c.keys;
        EXPECT_EQ(text->GetFlags(), BLT_LIGHTEN);
    }
}

TEST_F(Fonts, InAlphaModeCarryTheStripsWeights)
{
    const auto weights = [this] {
        const auto text = font.RenderText(u"a", 100);
        return Bytes(text->GetImage().alpha.begin(), text->GetImage().alpha.end());
    };
    LoadStrip(".#.", "a", "Mode = ALPHA");
    EXPECT_EQ(weights(), (Bytes{0, 32, 0, 0})) << "a strip without weights is solid";

    // File alpha of 0 to 255 becomes a weight of 0 to 32: 8 gives 1 and 128 gives 16.
    const BmpColor strip[] = {{0, 0, 0, 8}, {255, 255, 255, 128}, {0, 0, 0, 0}};
    device.WriteFile("strip.bmp", WriteBmp32(3, strip));
    LoadFont("a", "Mode = ALPHA");
    EXPECT_EQ(weights(), (Bytes{1, 16, 0, 0}));
}

TEST_F(Fonts, ReportTheFileThatIsMissing)
{
    // A font file without Chars is reported under its own name, a lost character list under the
    // name of the list.
    device.WriteFile("fonts/bare.fnt", "Sprite = \"strip.spr\"");
    device.WriteFile("fonts/lost.fnt", "Sprite = \"strip.spr\"\nChars = \"gone.txt\"");
    for (const auto& [name, named] :
         {std::pair(u"none", "fonts/none.fnt"), std::pair(u"bare", "fonts/bare.fnt"), std::pair(u"lost", "gone.txt")}) {
        EXPECT_THROW(font.Load(name), FatalExit);
        EXPECT_NE(device.ErrorLog().find(named), std::string::npos) << named;
    }
}

}  // namespace

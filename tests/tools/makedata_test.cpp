/*
 * Checks the data builder from its source texts to what the game makes of them. The fixture writes
 * small sources into a folder of their own, builds them into the archive of a test device, and
 * reads the results back through the game's loaders, so a test judges pixels, advances and
 * vertices and not file layouts. Two tests stand outside the fixture: one evaluates expressions
 * alone, the other expects builds to stop with an error that names the source.
 */
#include "engine/graphics/font.h"
#include "engine/graphics/image_cache.h"
#include "render3d/models/model.h"
#include "tests/support/test_device.h"
#include "tools/makedata/markup/expression.h"
#include "tools/makedata/pipeline.h"

#include <gtest/gtest.h>

namespace {

// The `file` variable serves as both the picture's name and its kind of pixel, so one loop makes
// three sprites. The rectangle is as wide as the frame's number, which makes the frames differ.
// `themed` is not defined here but comes from theme.inc.
constexpr std::string_view Lamps = R"(<pictures>
  <define name="lamp" ink="#ff0000">
    <svg file="${file}" width="4" height="2" frames="3" pixels="${file}">
      <sprite flags="GRAB_CENTER">
        Animation = "Grow", 1, "ABC"
      </sprite>
      <rect width="${frame}" height="2" fill="${ink}"/>
    </svg>
  </define>
  <for each="kind" in="solid key alpha"><lamp file="${kind}"/></for>
  <lamp file="palette" ink="${themed}"/>
</pictures>)";

// The underscore is left out to make a gap in the middle of the characters: 'e' and 'i' come after
// it in character order, 'W' and the space before it.
constexpr std::string_view Font = R"(<font size="17" height="20" colours="#ffffff #ff0000" omit="_"/>)";

// A box from -1 to 1, -0.5 to 0.5 and -2 to 2, and a fin on its right that reaches up to 1.5.
constexpr std::string_view Boat = R"(<model>
  <skin name="hull" colour="#808080"/>
  <hull section="square">2 1 .5 | -2 1 .5</hull>
  <wing detail="mid">.5 .5 1 0 .1 | .5 1.5 1 0 .1</wing>
</model>)";

// Builds sources into the data.zip of a device, so that the game's loaders can judge the result.
class MakeData : public testing::Test {
protected:
    MakeData() { sources.WriteFile("theme.inc", R"(<theme><let themed="#0000ff"/></theme>)"); }

    // May be called again in one test: the archive is written to the same path, and the remount
    // lets the loaders see the new one.
    void Build()
    {
        WriteArchive(BuildSources(sources.Path()), device.PathOf("data.zip"));
        device.Remount();
    }

    TempFolder sources;
    TestDevice device;
};

TEST(Expression, FollowsTheUsualRules)
{
    // Variables hold text, so "4" has to act as a number in arithmetic while "hull" is compared as
    // text.
    const Variables variables{{"n", "4"}, {"name", "hull"}};
    // Results are compared as text. With n = 4 the first row is 1 + 8 - 2 = 7, and the second
    // shows that subtraction groups from the left: (10 - 3) - 2. `pick` counts from zero, so n - 3
    // = 1 takes the second choice, `name`. `mix` goes a fifth of the way: 255 * .2 = 51 = 0x33 and
    // 100 * .2 = 20 = 0x14. Angles are in degrees.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"1 + 2 * n - 6 / 3", "7"},
        {"10 - 3 - 2", "5"},
        {"-(n + .5) * 2", "-9"},
        {"n >= 4 and n % 3 == 1 ? 'yes' : 'no'", "yes"},
        {"name == 'hull' or 0", "1"},
        {"pick(n - 3, 'a', name)", "hull"},
        {"mix(#000000, #ff0064, .2)", "#330014"},
        {"sin(30) + cos(90)", "0.5"},
    };
    for (const auto& [expression, value] : cases)
        EXPECT_EQ(Evaluate(expression, variables), value) << expression;
}

TEST_F(MakeData, DrawsFramesInEachKindOfPixel)
{
    sources.WriteFile("gfx/lamps.svg", Lamps);
    Build();

    // Pixels have 5 bits of red, 6 of green and 5 of blue, so full red is 0xF800 and the theme's
    // blue 0x001F. Only the keyed sprite has a colour other than 0 where nothing is drawn.
    const struct {
        std::u16string name;
        Pixel ink, empty;
        BlitFlags flags;
    } cases[] = {
        {u"solid", 0xF800, 0, 0},
        {u"key", 0xF800, 0xF81F, TRANS_COLOR},
        {u"alpha", 0xF800, 0, ALPHA_PIXEL},
        {u"palette", 0x001F, 0, 0},
    };
    // The kind of pixel adds its own flag to the GRAB_CENTER that the source asks for. The frame
    // count is asserted before pixels are read, and the two pixels lie outside and inside the
    // drawn rectangle.
    for (const auto& c : cases) {
        const CSprite sprite(u"gfx/" + c.name + u".spr");
        EXPECT_EQ(sprite.GetFlags(), c.flags | GRAB_CENTER);
        ASSERT_EQ(sprite.GetFrameCount(), 3);
        EXPECT_EQ(sprite.GetAnimations().size(), 1u);
        EXPECT_EQ(sprite.GetImage().At(1, 2), c.empty);
        EXPECT_EQ(sprite.GetImage().At(1, 4), c.ink);
    }
}

TEST_F(MakeData, DitheringKeepsTheMeanOfAColorBetweenTwoSteps)
{
    // 12 of 255 is about one and a half of blue's 31 steps.
    sources.WriteFile("dim.svg", R"(<svg width="4" height="4"><rect width="4" height="4" fill="#00000c"/></svg>)");
    Build();
    int32_t sum = 0;
    const ImageRef image = g_ImageCache->Require(u"dim.bmp", 0);
    for (const Pixel pixel : image->pixels)
        sum += pixel;
    // Blue fills the lowest bits and the other channels are 0, so the sum of the pixels is the sum
    // of their blue steps. The 16 pixels should come to 16 * 1.459 = 23.3; rounding them all alike
    // would give 16 or 32, far outside the tolerance of 1.
    EXPECT_NEAR(sum, 16 * 12 * 31 / 255.0, 1);
}

TEST_F(MakeData, GlyphsKeepTheirPlacesAfterOneWithAGap)
{
    sources.WriteFile("fonts/test.font", Font);
    Build();
    CFont font;
    ASSERT_TRUE(font.Load(u"test"));
    // Compares a glyph before the gap with one after it, so advances that slipped by a place at
    // the gap would be likely to show.
    EXPECT_GT(font.GetAdvance(u'W'), 2 * font.GetAdvance(u'i'));
    EXPECT_GT(font.GetAdvance(u'e'), font.GetAdvance(u' '));
    EXPECT_GT(font.GetAdvance(u' '), 0);
    // A character left out has no advance at all, unlike the space, which is blank but still moves
    // the pen.
    EXPECT_EQ(font.GetAdvance(u'_'), 0);
}

TEST_F(MakeData, ModelsAreMirroredUprightAndFaceOutwards)
{
    sources.WriteFile("boat.model", Boat);
    Build();
    const std::unique_ptr<G3DModel> near = LoadModel("boat.g3d");
    const std::unique_ptr<G3DModel> far = LoadModel("boat_far.g3d");
    ASSERT_TRUE(near && far);
    // The fin reaches up to 1.5 in the source and the box down to -0.5; in the game's model y is
    // negated, so the range becomes -1.5 to 0.5.
    EXPECT_EQ(near->boxMin, (Vec3{ToFixed(-1), ToFixed(-1.5), ToFixed(-2)}));
    EXPECT_EQ(near->boxMax, (Vec3{ToFixed(1), ToFixed(0.5), ToFixed(2)}));

    // The fin is marked `mid` and is absent from the far model, which leaves six sides of two
    // triangles each.
    ASSERT_EQ(far->faces.size(), 12u) << "the box alone";
    for (const G3DFace& face : far->faces) {
        const Vec3& first = far->vertices[face.vertices[0]];
        // The box surrounds the origin, so a normal that points outwards makes a positive product
        // with any corner of its face. Negating y alone turns the winding round, which would make
        // this negative.
        const Vec3 front =
            Vec3::Cross(far->vertices[face.vertices[1]] - first, far->vertices[face.vertices[2]] - first);
        EXPECT_GT(Vec3::Dot(front, first), 0);
    }
}

TEST_F(MakeData, MakesTheSameBytesTwice)
{
    sources.WriteFile("gfx/lamps.svg", Lamps);
    sources.WriteFile("fonts/test.font", Font);
    sources.WriteFile("boat.model", Boat);
    // Noise is random by nature, which makes it a good test of a repeatable build.
    sources.WriteFile("hiss.sox", "synth 0.1 whitenoise\n");
    Build();
    // Has to be read before the second build, which writes over the same file.
    const std::string first = device.ReadFile("data.zip");
    Build();
    // Compared inside EXPECT_TRUE so that a failure does not print two binary archives.
    EXPECT_TRUE(device.ReadFile("data.zip") == first);
}

TEST(MakeDataFailure, NamesTheSourceAndTheReason)
{
    // The reason is only a part of the expected message. In the row with two pictures, the first
    // is named after its source, a.bmp, and clashes with A.bmp because names are compared without
    // regard to case. Dividing by zero gives 'inf', which is refused where a number is wanted.
    const struct {
        std::string name;
        std::string_view text, reason;
    } cases[] = {
        {"a.png", "", "no rule"},
        {"a.svg", "", "empty"},
        {"a.svg", "<svg>\n<g>\n</svg>", "line 3: Opening and ending tag mismatch"},
        {"a.svg", "<svg height='1'/>", "line 1: <svg> needs 'width'"},
        {"a.svg", "<svg width='1' height='1' pixels='grey'/>", "unknown pixels 'grey'"},
        {"a.svg", "<svg>\n<g x='${wide}'/></svg>", "line 2: unknown variable wide"},
        {"a.svg", "<svg width='${1 +}'/>", "a value is missing"},
        {"a.svg", "<svg width='${1 / 0}' height='1'/>", "'inf' is not a number"},
        {"a.svg", "<svg><include file='b.inc'/></svg>", "cannot read b.inc"},
        {"a.svg", "<svg><define name='m'><m/></define><m/></svg>", "includes itself"},
        {"a.svg", "<all><svg width='1' height='1'/><svg file='A' width='1' height='1'/></all>", "A.bmp is also made"},
        {"a.font", "<font size='9' height='9' colours='blue'/>", "'blue' is not a colour"},
        {"a.model", "<model><hull>1 1 1 | 0 1 1</hull></model>", "no skin 'hull'"},
        {"a.model", "<model><hull>1 1 1</hull></model>", "two rows"},
        {"a.model", "<model step='.1'><hull>30 1 1 | 0 1 1</hull></model>", "the game takes 1500"},
        {"a.sox", "sinth 1 sine 440", "sox"},
        {"a.script", "long f() { return missing; }", "missing"},
    };
    for (const auto& c : cases) {
        // A new folder for each case, as most of them use the same file name and a build takes in
        // the whole folder.
        const TempFolder sources;
        sources.WriteFile(c.name, c.text);
        try {
            BuildSources(sources.Path());
            // Reached only when the build throws nothing. An exception of another type is not
            // caught here and fails the test too.
            ADD_FAILURE() << c.text;
        } catch (const SourceError& error) {
            const std::string_view message = error.what();
            EXPECT_TRUE(message.starts_with(sources.PathOf(c.name) + ": ") && message.find(c.reason) != message.npos)
                << message;
        }
    }
}

}  // namespace

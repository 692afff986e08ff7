/*
 * Feeds page definitions written as text to CUIPageSet and checks what the user would see and get
 * back. Open writes the text to a file, loads and activates it, resets the focus and draws; Send
 * passes one event on and draws again. The pages show themselves through sprites in the shared
 * layer, so tests read frames, places and text there by index, while boxes, focus and variables
 * come from the page set.
 */
#include "engine/base/fatal.h"
#include "engine/graphics/image_cache.h"
#include "engine/graphics/sprite_layer.h"
#include "engine/ui/ui_page_set.h"
#include "engine/ui/ui_tag.h"
#include "tests/support/picture_files.h"
#include "tests/support/test_device.h"

#include <gtest/gtest.h>

namespace {

class PageSet : public testing::Test {
protected:
    PageSet()
    {
        WriteFont(device, "font1");
        WriteSprite(device, "ui/ui_check.spr", 12, 12, 3);
        WriteSprite(device, "ui/ui_radio.spr", 12, 12, 2);
        WriteSprite(device, "button.spr", 40, 20, 3);
        WriteSprite(device, "scale.spr", 100, 10, 8);
        WriteSprite(device, "ring.spr", 14, 14);
        WriteImage(device, "ruler.zbm", 200, 2, 0x07FF);
        WriteImage(device, "back.bmp", 240, 320, 0x0008);
        layer.SetSize(240, 320);
    }

    void Open(std::string_view text)
    {
        device.WriteFile("menu.def", text);
        pages.Load(u"menu.def");
        pages.Activate();
        pages.ResetFocus();
        pages.Draw();
    }

    UIResponse Send(const UIEvent& event)
    {
        UIResponse response = pages.HandleInput(event);
        pages.Draw();
        return response;
    }

    UIResult Press(GameKey key) { return Send(UIEvent::Key(key)).result; }

    UIResponse Tap(std::u16string_view name, int32_t dx = 1)
    {
        // Aims one pixel inside the corner by default, since the left edge itself does not count
        // as part of the box.
        return Send(UIEvent::Tap(BoxOf(name).left + dx, BoxOf(name).top + 1));
    }

    Rect BoxOf(std::u16string_view name) const { return pages.FindElement(name)->GetBox(); }
    bool IsFocused(std::u16string_view name) const { return pages.FindElement(name)->IsFocused(); }
    // The index counts the sprites now shown, so it shifts when an element is hidden or brings a
    // focus ring.
    const CSprite& Shown(int32_t index) const { return layer.GetSprites().At(index); }
    Point PlaceOf(int32_t index) const { return {Shown(index).GetX(), Shown(index).GetY()}; }
    // Text is told apart by the colour of its first pixel: FrameColor(0) with the focus and
    // FrameColor(1) without.
    Pixel InkOf(int32_t index) const { return Shown(index).GetImage().At(0, 0); }

    TestDevice device;
    CSpriteLayer layer;
    CUIPageSet pages{layer};
};

TEST(UITagLine, HoldsQuotedBareAndEmptyAttributes)
{
    // The > inside quotes does not end the tag, and the last quote may stay open to the end of the
    // line. Numbers are read as far as they go, so -12px is -12 and none is 0, while a bare name
    // gives the default of 5.
    const auto tag = ParseTagLine(R"(  <text Title = "a > b" x=-12px bare	Y=" +7" z=none open="end)");
    ASSERT_TRUE(tag);
    EXPECT_EQ(tag->name, "text");
    EXPECT_EQ(tag->GetAttr("TITLE"), u"a > b");
    EXPECT_EQ(tag->GetAttr("OPEN"), u"end");
    EXPECT_EQ((std::vector{tag->GetAttrInt("X", 5), tag->GetAttrInt("Y", 5), tag->GetAttrInt("Z", 5),
                           tag->GetAttrInt("BARE", 5)}),
              (std::vector{-12, 7, 0, 5}));

    EXPECT_EQ(ParseTagLine("<A = B=1> C=2")->attributes.size(), 1u);
    EXPECT_FALSE(ParseTagLine("<PAGE"));
    EXPECT_FALSE(ParseTagLine("see <PAGE>"));
}

TEST_F(PageSet, ReadsDefaultsVariablesAndZAndSurvivesStrayLines)
{
    EXPECT_EQ(pages.HandleInput(UIEvent::Release()).result, UI_RESULT_NO_PAGES);
    EXPECT_THROW(pages.Load(u"gone.def"), FatalExit);

    // Elements before the first PAGE and options without a selection are dropped. Of two constants
    // with one name the first holds. The last line is so long that it is cut before OBJNAME, yet
    // its button is made.
    Open(R"(<BUTTON TITLE=early OBJNAME=early>
<CONST A=4 B="4" C A=5>
<PAGE>
<OPTION TITLE=stray>
<UNKNOWN TITLE=x>
<TEXT TITLE="two\nlines">
<SELECTION TITLE=bare Z=10 OBJNAME=bare>
<BUTTON TITLE=long )" +
         std::string(3000, ' ') + "OBJNAME=cut>");

    EXPECT_EQ(pages.FindPage(u"UNNAMED"), 0);
    EXPECT_FALSE(pages.FindElement(u"early") || pages.FindElement(u"cut"));
    EXPECT_EQ(pages.GetVar(u"a"), 4);
    EXPECT_EQ(pages.FindVariable(u"B")->text, u"4");
    ASSERT_EQ(layer.GetSprites().Count(), 3);
    EXPECT_EQ(ReadText(Shown(0)) + ReadText(Shown(1)) + ReadText(Shown(2)), "two\nlinesbarelong");
    // Without Z an element goes one above the one before it: 11 after the given 10.
    EXPECT_EQ((std::vector{Shown(0).GetZ(), Shown(1).GetZ(), Shown(2).GetZ()}), (std::vector{1, 10, 11}));
    EXPECT_EQ(Tap(u"bare").result, UI_RESULT_IGNORED);
}

TEST_F(PageSet, LaysElementsOutFromTheTopDown)
{
    // X is a centre under ALIGN=CENTER, so 100 gives 80 to 120 for 40 pixels. A negative X or Y
    // counts from the far edge: 240 - 100 = 140 and 320 - 30 = 290. NOHEIGHT keeps an element from
    // pushing the next one down, so the gap starts at 22 beside a picture that starts at 23.
    Open(R"(<PAGE ALIGN=CENTER>
<BITMAP SPR=button.spr OBJNAME=centred>
<BITMAP SPR=button.spr ALIGN=right NOHEIGHT=1 OBJNAME=right>
<EMPTY X=3 WIDTH=50 HEIGHT=30 OBJNAME=gap>
<RULER ALIGN=JUSTIFY OBJNAME=ruler>
<BITMAP SPR=button.spr X=100 Y=200 OBJNAME=placed>
<TEXT TITLE="aaaa bbbb cc" X=160 ALIGN=LEFT OBJNAME=text>
<BITMAP SPR=button.spr X=-100 Y=-30 OBJNAME=corner>)");

    const std::pair<const char16_t*, Rect> expected[] = {
        {u"centred", {100, 1, 140, 21}},   {u"right", {195, 23, 235, 43}},   {u"gap", {3, 22, 53, 52}},
        {u"ruler", {5, 53, 205, 55}},      {u"placed", {80, 200, 120, 220}}, {u"text", {160, 223, 234, 239}},
        {u"corner", {140, 290, 180, 310}},
    };
    for (const auto& [name, box] : expected)
        EXPECT_EQ(BoxOf(name), box) << "the box at y " << box.top;
}

TEST_F(PageSet, KeysWalkTheFocusableElementsAndWorkHotKeys)
{
    // The walk takes in just first and picture; the hot key's button, the plain text, KEYFOCUS=0
    // and the slider without variable or link are passed over.
    Open(R"(<PAGE>
<BUTTON TITLE=back PAGE=*BACK HOTKEY=1>
<BUTTON TITLE=first PAGE=*FIRST OBJNAME=first>
<TEXT TITLE=text>
<BUTTON TITLE=skipped KEYFOCUS=0>
<BITMAP SPR=button.spr PAGE=*PICTURE OBJNAME=picture>
<SLIDER SPR=scale.spr>)");
    EXPECT_EQ(InkOf(1), FrameColor(0));
    EXPECT_EQ(Press(GameKey::Right), UI_RESULT_IGNORED);
    EXPECT_EQ(Send(UIEvent::Key(GameKey::Button1)).link, u"*BACK");
    EXPECT_EQ(Press(GameKey::Button2), UI_RESULT_IGNORED);

    EXPECT_EQ(Press(GameKey::Down), UI_RESULT_FOCUS_MOVED);
    EXPECT_EQ(InkOf(1), FrameColor(1));
    EXPECT_EQ(Shown(4).GetFrame(), 1);
    EXPECT_EQ(Send(UIEvent::Key(GameKey::Enter)).link, u"*PICTURE");
    Press(GameKey::Right);
    EXPECT_TRUE(IsFocused(u"first"));
    Press(GameKey::Up);
    EXPECT_TRUE(IsFocused(u"picture") && !IsFocused(u"first"));

    // Hiding the button takes its sprite away, so the picture moves from index 4 to 3. Its frame 2
    // is the disabled look, as 1 was the focused one.
    pages.FindElement(u"first")->SetVisible(false);
    pages.FindElement(u"picture")->SetEnabled(false);
    EXPECT_NE(Press(GameKey::Down), UI_RESULT_FOCUS_MOVED);
    EXPECT_EQ(Shown(3).GetFrame(), 2);
}

TEST_F(PageSet, TheStylusMovesTheFocusAndFollowsLinks)
{
    Open(R"(<PAGE NAME=one IMG=back.bmp>
<BUTTON TITLE=nowhere PAGE=missing OBJNAME=nowhere>
<BUTTON TITLE=next PAGE=TWO OBJNAME=next>
<PAGE NAME=two>
<EMPTY X=0 WIDTH=240 HEIGHT=320 PAGE=one OBJNAME=anywhere>)");
    const Rect next = BoxOf(u"next");
    const auto hover = [&](int32_t dx) { return Send(UIEvent::Hover(next.left + dx, next.top + 1)).result; };
    // A list in braces is evaluated from left to right, which this sequence relies on. Moving on
    // inside the box changes nothing, while leaving it at dx 0 or lifting the stylus takes the
    // focus away.
    EXPECT_EQ((std::vector{hover(1), hover(2), hover(0), hover(0), hover(1), Send(UIEvent::Release()).result}),
              (std::vector{UI_RESULT_FOCUS_MOVED, UI_RESULT_IGNORED, UI_RESULT_FOCUS_MOVED, UI_RESULT_IGNORED,
                           UI_RESULT_FOCUS_MOVED, UI_RESULT_FOCUS_MOVED}));
    EXPECT_EQ(Press(GameKey::Enter), UI_RESULT_IGNORED);

    // A link to a page that does not exist is still reported, but the current page stays.
    EXPECT_EQ(Tap(u"nowhere").result, UI_RESULT_LINK);
    EXPECT_EQ(Tap(u"next", 0).result, UI_RESULT_IGNORED);
    EXPECT_EQ(pages.GetCurrentIndex(), 0);

    Tap(u"next");
    EXPECT_EQ(pages.GetCurrentIndex(), 1);
    EXPECT_FALSE(pages.HasFocus());
    EXPECT_FALSE(g_ImageCache->FindEntry(u"back.bmp", COLORCORRECT));

    Tap(u"anywhere");
    pages.FindElement(u"NEXT")->SetTitle(u"again");
    pages.Draw();
    EXPECT_EQ(Shown(0).GetWidth(), 240);
    EXPECT_EQ(ReadText(Shown(2)), "again");
}

TEST_F(PageSet, ChecksToggleSelectAndCycle)
{
    Open(R"(<PAGE>
<CHECK TITLE=toggle VAR=T FOCUS=ring.spr>
<CHECK VAR=R VALUE=0>
<CHECK VAR=R VALUE=5 PAGE=*RADIO OBJNAME=radio>
<CHECK VAR=S STATENUM=3 OBJNAME=switch>
<BITMAP SPR=button.spr PHASE=S>)");
    // These are the check mark, its title and the focus ring. The title keeps the unfocused ink,
    // because the ring shows the focus instead.
    EXPECT_EQ((std::vector{PlaceOf(0), PlaceOf(1), PlaceOf(2)}), (std::vector<Point>{{5, 1}, {19, 3}, {5, 1}}));
    EXPECT_EQ(InkOf(1), FrameColor(1));

    for (const auto& [key, value] : {std::pair(GameKey::Enter, 1), {GameKey::Left, 0}, {GameKey::Right, 1}}) {
        EXPECT_EQ(Press(key), UI_RESULT_HANDLED);
        EXPECT_EQ(std::pair(pages.GetVar(u"T"), Shown(0).GetFrame()), std::pair(value, value));
    }

    EXPECT_EQ(Shown(3).GetFrame(), 1);
    EXPECT_EQ(Tap(u"radio").link, u"*RADIO");
    EXPECT_EQ(std::tuple(pages.GetVar(u"R"), Shown(3).GetFrame(), Shown(4).GetFrame()), std::tuple(5, 0, 1));

    for (const int32_t state : {1, 2, 0}) {
        Tap(u"switch");
        EXPECT_EQ(std::pair(Shown(5).GetFrame(), Shown(6).GetFrame()), std::pair(state, state));
    }
}

TEST_F(PageSet, SlidersFollowTapsAndWrapUnderKeys)
{
    Open(R"(<PAGE>
<SLIDER SPR=scale.spr FOCUS=ring.spr VAR=V PAGE=*VOLUME OBJNAME=volume>
<SLIDER SPR=scale.spr VAR=V OBJNAME=gauge>
<SLIDER PAGE=*NOTHING>)");
    // Eight frames make the values 0 to 7, so Left from 0 wraps to 7. A tap sets the value by its
    // place: 50 * 8 / 100 = 4. The gauge has no link and ignores taps, or its tap at 1 pixel would
    // have changed the 4.
    Press(GameKey::Left);
    EXPECT_EQ(pages.GetVar(u"V"), 7);
    Press(GameKey::Right);
    EXPECT_EQ(pages.GetVar(u"V"), 0);
    EXPECT_EQ(Tap(u"volume", 50).link, u"*VOLUME");
    EXPECT_EQ(Tap(u"gauge").result, UI_RESULT_IGNORED);
    EXPECT_EQ(std::pair(Shown(0).GetFrame(), Shown(2).GetFrame()), std::pair(4, 4));
    EXPECT_EQ(PlaceOf(1), PlaceOf(0));

    // A slider draws no text, yet the font that it names must be there. It takes none from its page.
    device.WriteFile("mute.def", "<PAGE FONT=gone>\n<SLIDER SPR=scale.spr>\n<SLIDER SPR=scale.spr FONT=absent>");
    EXPECT_THROW(CUIPageSet(layer).Load(u"mute.def"), FatalExit);
    EXPECT_EQ(device.ErrorLog(), "Failed to open file:\nfonts/absent.fnt\nexiting application.");
}

TEST_F(PageSet, SelectionsCycleTheirOptionsAndSwapTheNextPicture)
{
    Open(R"(<CONST V=20>
<PAGE>
<SELECTION TITLE=Ship VAR=V OBJNAME=ship>
<OPTION TITLE=ten VALUE=10 IMG=ruler.zbm NextBmp=1>
<OPTION TITLE=twenty VALUE=20>
<OPTION TITLE=thirty VALUE=30 NextBmp=1>
<BITMAP IMG=back.bmp Z=2>
<SELECTLINE TITLE="a\nb" VAR=V VALUE=30 ALIGN=RIGHT Y=100 OBJNAME=line>)");
    EXPECT_EQ(ReadText(Shown(1)), "twenty");
    // The title starts at 5 and is 34 pixels wide, with a gap of 10 after it. The mark of the
    // right-aligned line is 12 wide and ends at the margin, 223 + 12 = 235, with the text to its
    // left.
    EXPECT_EQ(PlaceOf(1), (Point{5 + 34 + 10, 1}));
    EXPECT_EQ(std::pair(PlaceOf(3), PlaceOf(4)), std::pair(Point{211, 100}, Point{223, 102}));

    Press(GameKey::Right);
    EXPECT_EQ(std::pair(pages.GetVar(u"V"), Shown(4).GetFrame()), std::pair(30, 1));
    // This wraps from 30 to 10, whose option carries a picture for the next bitmap: that becomes
    // the ruler, 2 pixels high.
    EXPECT_EQ(Press(GameKey::Right), UI_RESULT_HANDLED);
    EXPECT_EQ(Shown(2).GetHeight(), 2);
    EXPECT_FALSE(pages.HasFocus()) << "the page was loaded again";

    EXPECT_EQ(Tap(u"line").result, UI_RESULT_HANDLED);
    Tap(u"ship");
    EXPECT_EQ(pages.GetVar(u"V"), 20);
}

}  // namespace

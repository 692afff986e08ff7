/*
 * Checks the mails of the headquarters, first as data and then on the page. The Email tests load
 * them for a given pilot and look at names, lengths and portraits. The Headquarters fixture writes
 * its own emails.ini before the menu opens, with three mails for the first mission and one for the
 * second, and then works the list, the text and the scrolling. Text that is only previewed is too
 * dim for FindText, which is how the tests tell it from an opened mail.
 */
#include "engine/base/strings.h"
#include "frontend/pages/email.h"
#include "tests/frontend/pages/page_fixture.h"
#include "tests/support/default_data.h"

namespace {

constexpr auto MailFont = &MenuFonts::email;

class Headquarters : public PageFixture {
protected:
    Headquarters()
    {
        std::string lines;
        // The doubled backslash puts the two characters \n into the file, where they stand for a
        // line break. Thirty lines are more than the text area holds, so there is something to
        // scroll.
        for (int32_t line = 0; line < 30; ++line)
            lines += "and so on\\n";
        WriteFile("emails.ini", "[MISSION1]\nSubject = \"Orders\"\nEmail = \"Dear %,\\n" + lines +
                                    "Farewell\"\n"
                                    "Subject = \"Weather\"\nEmail = \"Sunny\"\n"
                                    "Subject = \"Lunch\"\nEmail = \"Soup\"\n"
                                    "[MISSION2]\nSubject = \"Later\"\nEmail = \"Well done\"\n");
        OpenMainPage();
    }

    void Read()
    {
        Hit(KeyEnter);
        Rest();
    }
};

TEST(Email, NamesThePilotWithACapitalExceptInAnAddress)
{
    // The name is written with one capital, and in small letters only between the angle brackets.
    EXPECT_EQ(SubstitutePilotName("% <%@gate>, %", "McVEY2"), u"Mcvey2 <mcvey2@gate>, Mcvey2");
    EXPECT_EQ(SubstitutePilotName("<%> %!", ""), u"<> !");
}

TEST(Email, IsCutToItsFieldsAndFindsItsSendersPortrait)
{
    TestDevice device;
    // Sixty letters leave room for three of the name, as the field ends at 63 after the name is
    // filled in. The date ends at 15.
    std::string file = "[MISSION3]\nFrom = \"Ann Lee <ann@gate>\"\nTo = \"" + std::string(60, 'x') +
                       "%\"\nDate = \"0123456789abcdefg\"\nFrom = \"Bo\"\n";
    for (int32_t i = 0; i < 4; ++i)
        file += "From = \"Nobody\"\n";
    device.WriteFile("emails.ini", file);
    device.WriteFile("ui/emailfacephase.ini",
                     "[EMAILFACE]\nface = \"Anna\", 1\nface = \"Ann\", 2\nface = \"Ann Lee\", 3\nface = \"Bob\", 4\n");

    const std::vector<Email> emails = LoadEmails({.Name = "TRILBY", .Progress = 2});
    // The section has six senders, but only five mails are kept. Progress 2 reads MISSION3.
    ASSERT_EQ(emails.size(), 5u);
    EXPECT_EQ(emails[0].SenderName, u"Ann Lee ");
    EXPECT_EQ(emails[0].To, std::u16string(60, u'x') + u"Tri");
    EXPECT_EQ(emails[0].Date, u"0123456789abcde");
    // A face fits when it and the sender agree over the length of the shorter one, and the first
    // that fits wins. "Anna" differs at the fourth letter, "Ann" fits before "Ann Lee" is reached,
    // and "Bo" fits "Bob".
    EXPECT_EQ(FindPortrait(emails[0]), 2);
    EXPECT_EQ(FindPortrait(emails[1]), 4);
    EXPECT_EQ(FindPortrait(emails[2]), std::nullopt);
}

TEST(Email, FitsTheListAndTheHeaderThroughoutTheCampaign)
{
    constexpr int32_t PortraitWidth = 66;
    // Declared before the fonts and the layout, since both need its data when they are built.
    DefaultDataDevice device;
    const MenuFonts fonts;
    const LayoutSection layout("HQ");
    const auto widthOf = [](const CFont& font, const std::u16string& text) {
        return font.RenderText(text, ScreenWidth)->GetWidth();
    };

    for (int32_t progress = 0; progress < DefaultMissionCount; ++progress) {
        // Seven letters are the longest name the keyboard takes, and M is a wide one.
        const std::vector<Email> emails = LoadEmails({.Name = "MMMMMMM", .Progress = progress});
        EXPECT_FALSE(emails.empty()) << progress;
        for (const Email& email : emails) {
            SCOPED_TRACE(WStrToStr(email.Subject));
            EXPECT_LT(layout.GetInt("hq_butt_x") + widthOf(fonts.yellow12, email.Subject), layout.GetInt("hq_butt_xx"));
            for (const std::u16string& line :
                 {u"From: " + email.From, u"To: " + email.To, u"Subject: " + email.Subject})
                EXPECT_LT(widthOf(fonts.email, line), layout.GetInt("hq_area_sx") - PortraitWidth);
            EXPECT_TRUE(FindPortrait(email));
        }
    }
}

TEST_F(Headquarters, PreviewsDimlyAndOpensTheHighlightedMail)
{
    Open(PAGE_HQ);
    Hit(KeyUp);
    Rest();
    // Once for opening the page and once for the step up, which wraps from the first mail to the
    // last.
    EXPECT_EQ(TimesHeard("sounds/menus/menuemailselect.wav"), 2);
    EXPECT_FALSE(Shows(MailFont, u"Soup"));
    EXPECT_TRUE(Shows(&MenuFonts::blue12, u"Press Enter to Read"));

    Read();
    EXPECT_TRUE(Shows(MailFont, u"Subject: Lunch"));
    EXPECT_TRUE(Shows(MailFont, u"Soup"));
    EXPECT_FALSE(Shows(&MenuFonts::blue12, u"Press Enter to Read"));

    Tap(RowOf("HQ", "hq_butt", 1));
    Rest();
    EXPECT_TRUE(Shows(MailFont, u"Sunny"));

    Tap(PointOf("HQ", "hq_ok"));
    Rest();
    EXPECT_FALSE(Shows(MailFont, u"Sunny"));
}

TEST_F(Headquarters, ScrollsWhileAKeyOrTheStylusIsHeldAndStopsAtTheEnds)
{
    Open(PAGE_HQ);
    Read();
    const Point greeting = FindText(MailFont, u"Dear Rook,").value();

    Press(KeyDown);
    // Two ticks of holding scroll by one line, 18 pixels.
    TickMenu(2);
    Release(KeyDown);
    Rest();
    EXPECT_EQ(FindText(MailFont, u"Dear Rook,"), (Point{greeting.x, greeting.y - 18}));

    const Rect area = LayoutSection("HQ").GetArea("hq_area");
    StylusDown({area.left, area.bottom - 1});
    Rest();
    // Lifting the stylus elsewhere must end the scrolling too.
    StylusUp({0, 0});
    // At the end the last line stays within two lines of the bottom instead of running out of the
    // area.
    EXPECT_GT(FindText(MailFont, u"Farewell").value().y, area.bottom - 2 * 18);

    StylusDown(PointOf("HQ", "hq_up"));
    Rest();
    EXPECT_EQ(FindText(MailFont, u"Dear Rook,"), greeting);
}

TEST_F(Headquarters, KeepsItsHighlightWhileThatMailExistsAndThePilotStays)
{
    const auto revisit = [&] {
        Open(PAGE_MAIN);
        Open(PAGE_HQ);
        Read();
    };
    Open(PAGE_HQ);
    Hit(KeyDown);
    revisit();
    EXPECT_TRUE(Shows(MailFont, u"Sunny"));

    // Down chooses another pilot, for whom the highlight starts at the first mail again.
    Open(PAGE_PILOT);
    Hit(KeyDown);
    revisit();
    EXPECT_TRUE(Shows(MailFont, u"Dear Vega,"));

    Tap(RowOf("HQ", "hq_butt", 2));
    // The next mission has a single mail, so the third row is gone and the highlight falls back to
    // one that exists.
    Pilot().Progress = 1;
    revisit();
    EXPECT_TRUE(Shows(MailFont, u"Well done"));
}

TEST_F(Headquarters, HasNothingToOpenWithoutMail)
{
    // There is no MISSION6 section, so the list is empty.
    Pilot().Progress = 5;
    Open(PAGE_HQ);
    EXPECT_EQ(TimesHeard("sounds/menus/menuemailselect.wav"), 1);
    for (const int32_t key : {KeyDown, KeyUp, KeyEnter})
        Hit(key);
    Tap(PointOf("HQ", "hq_enter"));
    Rest();
    EXPECT_TRUE(Shows(&MenuFonts::blue12, u"Press Enter to Read"));

    Go(KeyRight);
    EXPECT_EQ(Page(), PAGE_HANGAR);
}

}  // namespace

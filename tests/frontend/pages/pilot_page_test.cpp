/*
 * Checks the pilot page: choosing a pilot, its career figures, and the two dialogs that replace
 * it, one for the name and one for the difficulty. The Profile fixture opens the page, Next opens
 * the name dialog and FinishPilot accepts both. Choosing takes effect at once, in the battle's
 * update period and the mission's difficulty, but the settings file is written only on leaving.
 */
#include "engine/base/strings.h"
#include "game/mission.h"
#include "tests/frontend/pages/page_fixture.h"

namespace {

class Profile : public PageFixture {
protected:
    Profile()
    {
        OpenMainPage();
        Open(PAGE_PILOT);
    }

    // Arrows and Enter, by their initials.
    void HitKeys(std::string_view keys)
    {
        constexpr int32_t Keys[] = {KeyLeft, KeyRight, KeyUp, KeyDown, KeyEnter};
        // Each letter must be one of the five; any other, even a space, would index past the
        // table.
        for (const char key : keys)
            Hit(Keys[std::string_view("LRUDE").find(key)]);
    }

    // Accepts the name and the difficulty.
    const std::string& FinishPilot()
    {
        Next();
        Next();
        return Pilot().Name;
    }
};

TEST_F(Profile, MakesTheChosenRowThePilotAtOnceAndShowsItsCareer)
{
    SKPilot& last = App().Pilots.At(3);
    last.PlayingTime = 3725;
    last.LaserShots = 7;
    last.LaserHits = 3;
    last.LaserKills = 500;
    last.MissileKills = 68;
    last.BestScore = 91'250;

    // Up from the first row wraps to the last, pilot 3.
    Hit(KeyUp);
    Rest();
    EXPECT_EQ(App().ActPilot, 3);
    EXPECT_EQ(Battle().GetUpdatePeriod(), 30);
    EXPECT_EQ(App().Mission->GetDifficulty(), Difficulty::Hard);
    // 3725 seconds are 1:02:05, 3 hits of 7 shots are 42 percent rounded down, and 500 and 68
    // kills add up to 568.
    for (const char16_t* value : {u"1:02:05", u"42%", u"568", u"91250"})
        EXPECT_TRUE(Shows(&MenuFonts::yellow12, value));

    Tap(RowOf("PILOT", "pilot_butt", 1));
    EXPECT_EQ(Battle().GetUpdatePeriod(), 32);
    EXPECT_EQ(App().Mission->GetDifficulty(), Difficulty::Normal);
    EXPECT_FALSE(HasFile("gamesettings.ini"));
    // A second tap on the chosen row accepts it and leaves the page, which writes the file.
    Go(RowOf("PILOT", "pilot_butt", 1));
    EXPECT_EQ(Page(), PAGE_MAIN);
    EXPECT_EQ(ReadSettingsFile().ActPilot, 1);
}

TEST_F(Profile, WalksTheKeyboardAroundItsEdges)
{
    // The rows have 10, 9 and 8 keys, the last of them deleting a letter, and each name starts on
    // Q. In "E LDDE DE" Q is typed, L and two D go by P and L to the delete key, which removes it,
    // and D wraps to the eighth key of the top row, I. An empty name becomes PLAYER1, and an
    // eighth letter is refused.
    const struct {
        std::string_view keys, name;
    } cases[] = {
        {"LE RE", "PQ"},   {"DLE RE", "LA"},   {"UE DE", "ZQ"},    {"LDE UE", "LO"},
        {"E LLE UE", "Q"}, {"E LDDE DE", "I"}, {"ULE", "PLAYER1"}, {"EEEEEEE RE", "QQQQQQQ"},
    };
    for (const auto& c : cases) {
        Next();
        for (const std::string_view word : SplitAt(c.keys, ' '))
            HitKeys(word);
        EXPECT_EQ(FinishPilot(), c.name) << c.keys;
    }
}

TEST_F(Profile, TypesOnlyWhereTheKeyboardHasKeys)
{
    const LayoutSection layout("PILOT");
    const int32_t width = layout.GetInt("pilot_key_dx");
    const int32_t height = layout.GetInt("pilot_key_dy");
    const int32_t indent = layout.GetInt("pilot_keyrow_dx");
    // The first five miss by a pixel: left, above, right, before the indented second row and below
    // the third. The other three hit Q, P and Z at their edges.
    const Point taps[] = {{-1, 0},
                          {0, -1},
                          {10 * width, 0},
                          {indent - 1, height},
                          {2 * indent, 3 * height},
                          {0, 0},
                          {10 * width - 1, height - 1},
                          {2 * indent, 3 * height - 1}};
    Next();
    for (const Point tap : taps)
        Tap(PointOf("PILOT", "pilot_key", tap));
    // The last tap moved the highlight to Z, so Right leads to X.
    HitKeys("RE");
    EXPECT_EQ(FinishPilot(), "QPZX");
}

TEST_F(Profile, ReplacesTheWholePilotButOnlyOnceBothDialogsAreAccepted)
{
    Pilot().Progress = Pilot().BestScore = Pilot().Lives = 9;
    for (const int32_t accepted : {0, 1}) {
        // One Next only opens the name dialog; two also accept the name and are cancelled at the
        // difficulty. Either way the old pilot must stay.
        for (int32_t i = 0; i <= accepted; ++i)
            Next();
        Back();
        EXPECT_EQ(Page(), PAGE_PILOT);
        EXPECT_EQ(Pilot().Progress, 9);
    }

    Next();
    HitKeys("DE");
    Next();
    HitKeys("U");
    Go(NextButton);
    Rest();
    EXPECT_EQ(Pilot().Name, "A");
    // The new pilot starts from nothing, so none of the nines may be left.
    EXPECT_EQ(Pilot().Progress + Pilot().BestScore + Pilot().Lives, 0);
    EXPECT_EQ(Battle().GetUpdatePeriod(), 30);
    EXPECT_EQ(FindText(&MenuFonts::blue16, u"Hard").value().y, PointOf("PILOT", "pilot_butt").y);
    EXPECT_FALSE(Shows(&MenuFonts::blue16, u"ROOK"));
    EXPECT_FALSE(Shows(&MenuFonts::blue12, u"Difficulty:"));
}

}  // namespace

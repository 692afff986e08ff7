/*
 * Works the mission list by keys, taps and stylus holds, and tells which mission was chosen by the
 * first letter of its name. Enter() prepares twelve missions and a pilot with the given progress.
 * Choose() then goes on to the hangar and comes back to the list, so one test can make several
 * choices in a row.
 */
#include "game/mission.h"
#include "tests/frontend/pages/page_fixture.h"

namespace {

// The window of the default layout has eight rows.
class ReplayList : public PageFixture {
protected:
    void Enter(int32_t progress)
    {
        WriteCampaign(12);
        OpenMainPage();
        Pilot().Progress = progress;
        Open(PAGE_FREEGAME);
        Next();
    }

    void Step(int32_t key, int32_t count)
    {
        for (; count > 0; --count) {
            Hit(key);
            Stall(300);
        }
    }

    // The letter of the mission that the hangar prepared, or 0 when the list stayed.
    template <typename Input>
    char Choose(Input input)
    {
        Go(input);
        if (Page() != PAGE_HANGAR)
            return 0;
        const char letter = App().Mission->ShipNames.at(0).at(0);
        Back();
        return letter;
    }

    static Point Row(int32_t row, int32_t depth = 0)
    {
        const LayoutSection layout("REPLAY");
        return {240, layout.GetInt("replay_area_y") + 10 + row * layout.GetInt("replay_butt_dy") + depth};
    }
};

TEST_F(ReplayList, OffersOnlyTheMissionsThatWereReached)
{
    Enter(2);
    EXPECT_TRUE(Shows(&MenuFonts::yellow16, u"Sortie C"));
    EXPECT_FALSE(Shows(&MenuFonts::yellow16, u"Sortie D"));
    EXPECT_EQ(Choose(Row(3)), 0);
    // Row() already adds 10, so a row still takes a tap 47 pixels below its start, but not one at
    // 48.
    EXPECT_EQ(Choose(Row(1, 38)), 0);
    EXPECT_EQ(Choose(Row(1, 37)), 'B');

    Step(KeyDown, 3);
    EXPECT_EQ(Choose(KeyEnter), 'C');
    // Three steps down ended at C. From there four steps up would end at B if the list wrapped
    // around.
    Step(KeyUp, 4);
    EXPECT_EQ(Choose(KeyEnter), 'A');
}

TEST_F(ReplayList, ScrollsBelowItsLastRowAndOpensAgainAsItWasLeft)
{
    Enter(10);
    Step(KeyDown, 8);
    EXPECT_FALSE(Shows(&MenuFonts::yellow16, u"Sortie A"));
    EXPECT_EQ(Choose(NextButton), 'I');

    EXPECT_FALSE(Shows(&MenuFonts::yellow16, u"Sortie A"));
    EXPECT_EQ(Choose(KeyEnter), 'I');
    EXPECT_EQ(Choose(Row(1)), 'C');
}

TEST_F(ReplayList, WalksToTheCampaignsEndWhileAKeyIsHeld)
{
    // The progress goes beyond the twelve missions, so the walk has to stop at L, the twelfth.
    Enter(15);
    Press(KeyDown);
    for (int32_t i = 0; i < 3; ++i)
        Rest();
    Release(KeyDown);
    EXPECT_EQ(Choose(KeyEnter), 'L');
}

TEST_F(ReplayList, ScrollsWhileAnArrowIsHeldAndNoLonger)
{
    Enter(11);
    // The drag ends off the arrow, so the rest that follows adds nothing to the single step to B.
    Drag(PointOf("REPLAY", "replay_arrow_down"), {0, 0});
    Rest();
    EXPECT_EQ(Choose(KeyEnter), 'B');

    StylusDown(PointOf("REPLAY", "replay_arrow_down"));
    Rest();
    StylusUp(PointOf("REPLAY", "replay_arrow_down"));
    EXPECT_EQ(Choose(KeyEnter), 'E');
}

TEST_F(ReplayList, ForgetsItsChoiceForANewPilotInTheSamePlace)
{
    Enter(11);
    Step(KeyDown, 9);
    EXPECT_EQ(Choose(KeyEnter), 'J');

    Open(PAGE_PILOT);
    for (const Point tap : {NextButton, NextButton, NextButton, ExitButton})
        Go(tap);
    Open(PAGE_FREEGAME);
    Next();
    EXPECT_EQ(Choose(KeyEnter), 'A');
}

}  // namespace

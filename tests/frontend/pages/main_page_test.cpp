/*
 * Walks from the main page to each of its six pages and back, first by keys and then by taps, and
 * checks the sounds of a tap. The page has to remember its highlighted row across a visit, since
 * the key walk only steps down once after each return.
 */
#include "tests/frontend/menu_fixture.h"

namespace {

constexpr std::string_view SelectSound = "sounds/menus/menuselect.wav";

TEST(MainPage, LeadsToEachPageAndBackByKeysAndByTaps)
{
    const PageId pages[] = {PAGE_HQ, PAGE_FREEGAME, PAGE_PILOT, PAGE_SETTINGS, PAGE_HELP, PAGE_CREDITS};
    const int32_t selectKeys[] = {KeyEnter, KeyRight, KeyButton4};
    TestMenu game;
    game.OpenMainPage();

    for (int32_t row = 0; row < std::ssize(pages); ++row) {
        // The three keys take turns, so each opens two pages: Enter, for example, rows 0 and 3.
        game.Go(selectKeys[row % 3]);
        EXPECT_EQ(game.Page(), pages[row]);
        game.Go(row % 2 ? KeyLeft : KeyButton1);
        ASSERT_EQ(game.Page(), PAGE_MAIN);
        game.Hit(KeyDown);
    }
    for (int32_t row = 0; row < std::ssize(pages); ++row) {
        game.Go(RowOf(static_cast<MainRow>(row)));
        EXPECT_EQ(game.Page(), pages[row]);
        game.Go(TestMenu::ExitButton);
        ASSERT_EQ(game.Page(), PAGE_MAIN);
    }

    game.Go(KeyLeft);
    EXPECT_EQ(game.Page(), PAGE_MAIN);
    game.Go(TestMenu::NextButton);
    EXPECT_EQ(game.Page(), PAGE_CREDITS) << "the tapped row stays highlighted";
}

TEST(MainPage, AnswersATapWithTheSelectSoundAndThenTheChangeSound)
{
    TestMenu game;
    game.OpenMainPage();
    game.Tap(RowOf(Credits));

    const auto& effects = game.host.sound.effects;
    ASSERT_EQ(effects.size(), 2u);
    EXPECT_EQ(effects[0].name, SelectSound);
    // Only the start of the name is fixed.
    EXPECT_TRUE(effects[1].name.starts_with("sounds/menus/menuscreenchange"));
}

}  // namespace

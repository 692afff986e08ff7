/*
 * Steps the menu by counted ticks through the slide shows at its start and its end, and checks
 * which page, music and settings file they leave behind.
 */
#include "tests/frontend/menu_fixture.h"

namespace {

TEST(SlideShow, PlaysTheIntroToItsEndAndOpensTheControlsOnTheFirstRun)
{
    constexpr int32_t PlanetTicks = 161;
    TestMenu game;
    game.Start();
    Skip(game, PlanetTicks + 40 + 100);
    const int64_t title = Brightness(game.Frame());
    // Neither the key nor the tap closes the show: 99 ticks later it is still up, and the next
    // tick opens the controls.
    game.Hit(KeyEnter);
    game.Tap(TestMenu::NextButton);

    Skip(game, 99);
    EXPECT_EQ(game.Page(), PAGE_SLIDESHOW);
    EXPECT_LT(Brightness(game.Frame()), title / 50) << "the title has faded out";
    EXPECT_FALSE(game.host.sound.music);

    game.TickMenu();
    EXPECT_EQ(game.Page(), PAGE_CONTROLS);
    EXPECT_EQ(game.host.sound.music.value().name, "music/v2title.xm");
}

TEST(SlideShow, SavesAndClosesOnlyWhenThePlanetHasGone)
{
    TestMenu game;
    game.OpenMainPage();
    game.Hit(KeyButton1);
    while (game.Page() != PAGE_SLIDESHOW)
        game.TickMenu();

    // The settings are written only at the end, so after these 226 ticks there must be no file
    // yet.
    Skip(game, 1 + 32 + 1 + 192);
    ASSERT_TRUE(game.IsRunning());
    EXPECT_FALSE(game.HasFile("gamesettings.ini"));

    // Many more steps are due than the show needs.
    Skip(game, 50);
    EXPECT_FALSE(game.IsRunning());
    EXPECT_EQ(game.ExitCode(), 0);
    EXPECT_TRUE(game.HasFile("gamesettings.ini"));
}

}  // namespace

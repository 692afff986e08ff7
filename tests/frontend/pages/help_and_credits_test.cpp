/*
 * Checks how the help page moves through its topics and unrolls them, and that the credits fade
 * in. The help texts are compared with stored pictures or replaced by a tiny menu.def, and the
 * fade is judged by the brightness of two frames.
 */
#include "tests/frontend/menu_fixture.h"
#include "tests/support/picture_files.h"
#include "tests/support/snapshot.h"

namespace {

TEST(HelpPage, GoesBackThroughItsContents)
{
    TestMenu game;
    game.OpenMainPage();
    game.Go(RowOf(Help));

    // Into the first topic and on through all five.
    for (int32_t depth = 1; depth <= 5; ++depth) {
        // Each round starts from the contents again, since a single KeyLeft leaves a topic of any
        // depth. Enter and Right take turns because both lead on.
        for (int32_t i = 0; i < depth; ++i)
            game.Hit(i % 2 ? KeyRight : KeyEnter);
        Skip(game, 70);
        Snapshot("help_" + std::to_string(depth), game.Frame());
        game.Go(KeyLeft);
        ASSERT_EQ(game.Page(), PAGE_HELP) << depth;
    }

    game.Tap({240, 200});
    game.Go(TestMenu::ExitButton);
    ASSERT_EQ(game.Page(), PAGE_HELP);
    game.Go(TestMenu::ExitButton);
    EXPECT_EQ(game.Page(), PAGE_MAIN);
}

TEST(HelpPage, UnrollsTenRowsATick)
{
    TestMenu game;
    game.WriteFile("ui/menu.def", "<PAGE NAME=a>\n<BITMAP X=0 Y=0 IMG=white.bmp PAGE=b>\n"
                                  "<PAGE NAME=b>\n<BITMAP X=0 Y=0 IMG=white.bmp>\n");
    // With 500 rows the picture is far taller than what five ticks unroll, so the edge below row
    // 69 is that of the unrolling.
    WriteImage(game, "white.bmp", 4, 500, White);
    game.OpenMainPage();
    game.Go(RowOf(Help));
    game.Hit(KeyEnter);
    game.TickMenu(5);

    EXPECT_EQ(game.PixelAt(1, 69), White);
    EXPECT_NE(game.PixelAt(1, 70), White);
}

TEST(CreditsPage, FadesInOnEveryVisit)
{
    TestMenu game;
    game.OpenMainPage();
    for (int32_t visit = 0; visit < 2; ++visit) {
        game.Tap(RowOf(Credits));
        while (game.Page() != PAGE_CREDITS)
            game.Stall(100);
        game.Stall(400);
        const int64_t early = Brightness(game.Frame());
        Skip(game, 40);
        // At least 2 percent brighter; the second visit fails if the fade is not started anew.
        EXPECT_GT(Brightness(game.Frame()), early * 102 / 100);
        game.Go(KeyLeft);
    }
}

}  // namespace

/*
 * Takes the game through its menus, with each step followed by a wait until the menu rests.
 */
#include "tests/support/test_menu.h"

#include <gtest/gtest.h>

void TestMenu::OpenMainPage()
{
    Start();
    // Set after Start, because the application does not exist earlier.
    App().FirstRun = false;
    Settle();
}

void TestMenu::Settle()
{
    constexpr int32_t Stride = 500;
    constexpr int32_t Patience = 20'000;
    for (int32_t waited = 0; IsRunning() && !IsInBattle() && !Menu().IsAtRest(); waited += Stride) {
        // Fails after 40 strides of 500 ms. The assertion leaves Settle alone, so its caller
        // carries on.
        ASSERT_LT(waited, Patience) << "the menu does not come to rest";
        Stall(Stride);
    }
}

void TestMenu::Go(int32_t key)
{
    Hit(key);
    Settle();
}

void TestMenu::Go(Point tap)
{
    Tap(tap);
    Settle();
}

void TestMenu::TickMenu(int32_t count)
{
    for (; count > 0 && IsRunning(); --count)
        Stall(Menu().GetUpdatePeriod());
}

SKMenuScreen& TestMenu::Menu() const
{
    return static_cast<SKMenuScreen&>(*App().FindScreen(SKGameApp::MenuScreenName));
}

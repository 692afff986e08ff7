#pragma once

#include "frontend/menu_screen.h"
#include "tests/support/test_game.h"

// The whole game, for tests that go through its menus.
class TestMenu : public TestGame {
public:
    static constexpr Point ExitButton{80, 610};
    static constexpr Point NextButton{400, 610};

    // Starts the game as if it had been run before, and waits for the main page.
    void OpenMainPage();

    // Waits, drawing few frames, until a page takes input, a mission runs or the game has ended.
    void Settle();

    // Both settle afterwards.
    void Go(int32_t key);
    void Go(Point tap);

    // Lets that many updates of the menu come due, each with its frame.
    void TickMenu(int32_t count = 1);

    SKMenuScreen& Menu() const;
    PageId Page() const { return Menu().GetCurrentPage(); }
};

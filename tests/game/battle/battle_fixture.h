#pragma once

#include "objects/player.h"
#include "tests/support/cockpit_buttons.h"
#include "tests/support/menu_player.h"

#include <gtest/gtest.h>

#include <string>

// The whole game, with what it takes to work the pause menu and to read the result pages.
class BattleFixture : public testing::Test, public MenuPlayer {
protected:
    // Empty during the flight.
    std::string ShownPage() const;
    std::string TextOf(std::string_view item) const;
    Rect BoxOf(std::string_view item) const;
    void TapOn(std::string_view item);
};

#pragma once

#include "frontend/settings_file.h"
#include "objects/player.h"
#include "tests/support/menu_player.h"

#include <gtest/gtest.h>

#include <string>

inline constexpr Point NextWeaponButton{100, 560};
inline constexpr Point JumpButton{100, 16};
inline constexpr Point PauseButton{420, 16};
inline constexpr Point FireButton{420, 560};

// The whole game, with what it takes to work the pause menu and to read the result pages.
class BattleTest : public testing::Test, public MenuPlayer {
protected:
    bool IsMenuShown() const { return Battle().GetShownMenu() != nullptr; }
    // Empty during the flight.
    std::string ShownPage() const;
    std::string TextOf(std::string_view item) const;
    Rect BoxOf(std::string_view item) const;
    void TapOn(std::string_view item);

    // False if the mission goes on for longer.
    bool SkipToResults(int32_t ticks = 400)
    {
        return SkipUntil([this] { return IsMenuShown(); }, ticks);
    }

    // The current pilot as the settings file has them.
    SKPilot SavedPilot() const { return ReadSettingsFile().Pilots.At(App().ActPilot); }
};

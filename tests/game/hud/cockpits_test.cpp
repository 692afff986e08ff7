/*
 * Flies three cockpits through the same scripted fight, takes pictures with guns and missiles
 * selected, and then checks that a full screen flash leaves nothing behind below the 3D view. One
 * game serves all three, so each cockpit is also drawn over what the previous one left.
 */
#include "objects/player.h"
#include "tests/support/cockpit_buttons.h"
#include "tests/support/snapshot.h"
#include "tests/support/test_game.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace {

// A fmt template: the single {} take background, enemy and portrait in that order, and doubled
// braces become the script's own. The loop spreads its five enemies from z 16 down to -4, so the
// last one starts behind the player.
constexpr std::string_view Fight = R"(
void Init()
{{
    LoadBackground("{}");
    SetFogColor(6, 10, 30, 30, 16, 44);
    for (long i = 0; i < 5; i++) {{
        resource enemy = CreateObject("{}", "Marauder " + (i + 1));
        SetPosition(enemy, i * i * 2.5 - 1.5, i - 1.0, 16 - i * 5);
    }}
    SetPosition(CreateObject("Ally_Cruiser", "Resolute"), -9, 1, 30);
    SetJumpFlag(0);
    RegisterTimeEvent(5, Talk);
}}

long Talk()
{{
    WriteMsg({}, "They are on us, @! Keep them off the cruiser until its drive has charged, and then follow it "
                 "through the jump. Nobody gets left behind today.", "");
    WriteLog("Objective: protect the Resolute");
    AddScore(1250);
    return 0;
}}
)";

struct Cockpit {
    std::string_view ship, background, enemy;
    int32_t portrait;
    GameMode mode;
};

constexpr Cockpit Cockpits[] = {
    {"Player_Merlin", "Home", "Enemy_Sloop", 0, MODE_CAMPAIGN},
    {"Player_Scarab", "Veil", "Enemy_Frigate", 10, MODE_CAMPAIGN},
    {"S_Player_Sloop", "Belt", "Enemy_Merlin", 7, MODE_SURVIVAL},
};

constexpr Point AutoFireButton{400, 620};

std::vector<Pixel> BelowTheView(const TestGame& game)
{
    // Rows from 512 down to the bottom of the screen.
    const std::vector<Pixel> frame = game.Frame();
    return {frame.begin() + 512 * ScreenWidth, frame.end()};
}

// Nothing clears the screen below the 3D view, so a cockpit with a hole there would keep what was drawn before.
TEST(Cockpits, KeepNoTraceOfAFlashAfterAFight)
{
    TestGame game;
    for (const Cockpit& cockpit : Cockpits) {
        game.LaunchScript(fmt::format(Fight, cockpit.background, cockpit.enemy, cockpit.portrait), cockpit.mode,
                          cockpit.ship);
        game.Tick(25);
        game.Tap(AutoFireButton);
        game.Tick(10);
        Snapshot(fmt::format("cockpit_{}_guns", cockpit.ship), game.Frame());

        game.Tap(NextWeaponButton);
        // Partly spent values bring the shield and hull displays away from their full state for
        // the picture.
        game.Player().Shield /= 3;
        game.Player().Hull /= 2;
        game.Tick(30);
        Snapshot(fmt::format("cockpit_{}_missiles", cockpit.ship), game.Frame());

        // The second tap switches automatic fire off again. With the objects gone too, 40 ticks
        // let the instruments come to rest, as before and after can only match if nothing else
        // moves.
        game.Tap(AutoFireButton);
        game.Scene().DeleteAllObjects();
        game.Tick(40);
        const std::vector<Pixel> before = BelowTheView(game);
        game.Scene().GetBattle().SetFadeLayer(255, 0, 255, 8, 0);
        game.Tick(1);
        // Proves that the flash does reach this part of the screen; otherwise the comparison after
        // it would mean nothing.
        EXPECT_TRUE(BelowTheView(game) != before) << cockpit.ship;
        game.Tick(10);
        EXPECT_TRUE(BelowTheView(game) == before) << cockpit.ship;
    }
}

}  // namespace

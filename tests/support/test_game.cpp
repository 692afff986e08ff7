/*
 * Starts the whole game and takes it straight into a battle, past the menus. LaunchScript writes a
 * module and a mission file, and then Launch loads that mission, hands it to the application and
 * switches screens. Tick then moves the battle on through the shell's clock.
 */
#include "tests/support/test_game.h"

#include "engine/base/fatal.h"
#include "engine/base/strings.h"
#include "frontend/settings_file.h"
#include "game/mission.h"
#include "tests/support/default_data.h"
#include "tests/support/script_files.h"

#include <fmt/core.h>

#include <stdexcept>

namespace {

// This text is a format string: the braces take the ship's name, so a literal brace would have to
// be doubled.
constexpr std::string_view ScriptedSettings = R"(
[$$Settings]
Script = "test.bin"
Music = "music/battle.xm"
SelectableShips = "{}"
SelectableUnits = "Seekers", "Rockets", "SMARTBOMB"
DefaultUnits = 1, 2, 3
WeaponSystem = "config/weapons.def"
Background = "config/backgrounds.def"
Arrival = "ThePlayer", "Friend", 0, _0, _0, _0, _0, _0, _1, _0, _-1, _0
)";

}  // namespace

// BareDevice is the first base, so its host exists when ShellDriver binds to it.
TestGame::TestGame() : ShellDriver(host, {CreateGameApp, DestroyGameApp})
{
    LinkDefaultDataInto(*this);
}

void TestGame::Launch(std::string_view missionFile, GameMode mode)
{
    if (!IsRunning())
        Start();

    auto mission = std::make_unique<SKMission>(Pilot().Difficulty);
    mission->Load(StrToWStr(missionFile));
    mission->LoadSettings();
    mission->RefillWeapons();
    // Read before the mission is moved away. A mission without ships makes at() throw.
    App().PlayerShipName = mission->ShipNames.at(0);
    App().Mission = std::move(mission);
    App().FirstRun = false;
    try {
        App().SwitchScreen(SKBattleScreen::Name, mode);
    } catch (const FatalExit&) {
        g_CurrentScreen = nullptr;  // as the shell would: a half-built screen is not left
        // Turns the fatal exit into an ordinary exception that carries the error log and the debug
        // output.
        throw std::runtime_error(ErrorLog() + host.dialogs.debugOutput);
    }
}

void TestGame::LaunchScript(std::string_view script, GameMode mode, std::string_view ship)
{
    WriteMissionScript(*this, "test.bin", script);
    WriteFile("test.def", std::string(DefaultTemplates) + fmt::format(ScriptedSettings, ship));
    Launch("test.def", mode);
}

void TestGame::Tick(int32_t count)
{
    // One stall per period brings the updates singly, where a longer stall would merge them.
    for (; count > 0 && IsRunning(); --count)
        Stall(Battle().GetUpdatePeriod());
}

SKPilot TestGame::SavedPilot() const
{
    const SavedState saved = ReadSettingsFile();
    return saved.Pilots.At(saved.ActPilot);
}

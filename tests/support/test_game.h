#pragma once

#include "frontend/game_app.h"
#include "game/battle/battle_screen.h"
#include "game/scene.h"
#include "tests/support/shell_driver.h"
#include "tests/support/test_device.h"

#include <string_view>

// The whole game with its default data, on a memory device. Files that are written before Start win over the data.
class TestGame : public BareDevice, public ShellDriver {
public:
    using BareDevice::host;

    TestGame();

    // Goes straight into a mission with the first of its ships, as the hangar would. Starts the game if need be.
    void Launch(std::string_view missionFile, GameMode mode = MODE_CAMPAIGN);
    // Likewise, into a mission of the default fleet that runs this script, in which every host function is declared
    // already. The ship is at the origin and faces +z, with Seekers, Rockets and a smart bomb behind its laser.
    void LaunchScript(std::string_view script, GameMode mode = MODE_CAMPAIGN, std::string_view ship = "Player_Merlin");

    // Lets that many updates of the battle come due, each with its frame.
    void Tick(int32_t count = 1);

    // False when the condition still fails after that many ticks. It is much faster than Tick, since it draws and
    // tests only every tenth.
    template <typename Condition>
    bool SkipUntil(Condition holds, int32_t limit)
    {
        constexpr int32_t Stride = 10;
        for (; limit > 0 && IsRunning() && !holds(); limit -= Stride)
            Stall(Stride * Battle().GetUpdatePeriod());
        return holds();
    }

    // False if the mission goes on for longer.
    bool SkipToResults(int32_t ticks = 400)
    {
        return SkipUntil([this] { return IsMenuShown(); }, ticks);
    }

    SKGameApp& App() const { return *g_GameApp; }
    SKPilot& Pilot() const { return App().GetPilot(); }
    // The current pilot as the settings file has them.
    SKPilot SavedPilot() const;
    SKBattleScreen& Battle() const { return App().GetBattleScreen(); }
    bool IsInBattle() const { return IsRunning() && g_CurrentScreen == &Battle(); }

    // The pause menu or a result page.
    bool IsMenuShown() const { return Battle().GetShownMenu() != nullptr; }
    bool IsFlying() const { return IsInBattle() && !IsMenuShown(); }
    // These two exist only in a battle.
    SKScene& Scene() const { return *Battle().GetScene(); }
    SKPlayer& Player() const { return *Scene().Player; }
};

/*
 * Decides what follows the end of a life. EndMission takes one life; in survival, with lives left,
 * Respawn puts the same ship back into the running scene. Otherwise ShowResults gets the status
 * from MissionDone, fills the result pages and books the outcome with the application.
 */
#include "engine/screens/screen_manager.h"
#include "game/battle/battle_menu.h"
#include "game/battle/battle_screen.h"
#include "game/battle/battle_view.h"
#include "game/battle/layer_order.h"
#include "game/battle/result_pages.h"
#include "game/battle/screen_texts.h"
#include "game/battle/survival_display.h"
#include "game/mission.h"
#include "game/pilot.h"
#include "objects/player.h"

namespace {

constexpr int32_t RespawnTextTime = 64;

void Rearm(SKPlayer& player)
{
    // Bays may be empty. A smart bomb comes back with no ammunition and a maximum of 0, other
    // weapons with their full load.
    for (const std::unique_ptr<WeaponRecord>& weapon : player.SecondaryBays()) {
        if (weapon)
            weapon->Ammo = weapon->MaxAmmo = weapon->Template == SmartBombName ? 0 : weapon->Load;
    }
    player.WeaponsChanged = true;
}

}  // namespace

void SKBattleScreen::EndMission(MissionResult result)
{
    // The player's death and the script's result may come in one tick; the first of them counts.
    if (std::exchange(LastEndTick, Scene->TickCount) == Scene->TickCount)
        return;

    // Survival starts with 3 lives, so ends that leave 2 or 1 respawn and the one that leaves 0
    // shows the results. Other modes start with 1.
    const int32_t livesLeft = --GetPilot().Lives;
    if (IsSurvival() && livesLeft > 0 && Scene->Player)
        Respawn();
    else
        ShowResults(result);
}

MissionStatus SKBattleScreen::MissionDone(MissionResult result)
{
    // This number is also the status if the script gives none: a failure then counts as 1,
    // ShipLost, and a success as 0, Completed.
    const int32_t failed = result == MissionResult::Failure ? 1 : 0;
    Scene->AskScript("Done_GetText", failed);  // no page has a place for the text
    const std::optional<VMValue> status = Scene->AskScript("Done_GetStatus", failed);

    SKPilot& pilot = GetPilot();
    // Ticks times milliseconds give seconds after the division: 2000 ticks of 30 ms are 60.
    pilot.MissionTime = static_cast<int32_t>(Scene->TickCount * GetUpdatePeriod() / 1000);
    pilot.PlayingTime += pilot.MissionTime;
    return static_cast<MissionStatus>(status ? status->Word() : failed);
}

void SKBattleScreen::ShowResults(MissionResult result)
{
    if (Scene->Player)
        Scene->Player->Exploding = true;
    const MissionStatus status = MissionDone(result);

    ResultPages = std::make_unique<BattleMenu>(*Group, u"menu3/gamemenu2.def", ResultPagesZ);
    ShownMenu = ResultPages.get();
    if (IsSurvival())
        ShowSurvivalResult(ResultPages->GetPages(), GetPilot());
    else
        ShowMissionResult(ResultPages->GetPages(), GetPilot(), GetMissionIndex(), result == MissionResult::Success);
    ResultPages->Open();

    // The pages are filled before the result is booked because, outside a replay, the mission
    // index is read from the pilot's progress.
    App.AddMissionResult(status);
    RenderFrame();
}

void SKBattleScreen::Respawn()
{
    // The player object is reused, so any state that must not carry over into the next life has to
    // be reset here.
    SKPlayer& player = *Scene->Player;
    player.BurstNum = 0;
    player.AttachCamera(Scene->GetCamera());
    player.IsCollide = true;
    App.GetMission().PlaceAtArrival(player);
    player.Exploding = false;
    player.Repair();
    Rearm(player);

    View->ShowCockpitView();
    Scene->ResetObjects();

    Survival->SetVisible(true);
    Survival->ShowLives();
    WriteText("RESPAWN", ScreenTexts::Centred, 66, RespawnTextTime);
    WriteText2("LIFES: " + std::to_string(GetPilot().Lives), ScreenTexts::Centred, 90, RespawnTextTime);
    SetFadeLayer(164, 164, 0, 24, 0);
}

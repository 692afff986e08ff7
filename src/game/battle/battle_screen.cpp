/*
 * Builds, runs and takes down a mission. Enter resets lives, counters and input before BuildScene
 * makes the view, menus and overlays and starts the mission, and Leave undoes it. In between, each
 * Update is one tick, and a set ShownMenu freezes the scene, the fade and the texts together.
 */
#include "game/battle/battle_screen.h"

#include "engine/base/fatal.h"
#include "engine/base/random.h"
#include "engine/sound/sound_manager.h"
#include "game/battle/battle_menu.h"
#include "game/battle/battle_view.h"
#include "game/battle/fade_overlay.h"
#include "game/battle/screen_texts.h"
#include "game/battle/survival_display.h"
#include "game/mission.h"
#include "game/pilot.h"
#include "host/clock.h"
#include "host/host.h"
#include "objects/player.h"

namespace {

constexpr int32_t FirstUpdatePeriod = 25;
constexpr int32_t UpdatePeriods[] = {35, 32, 30};  // in milliseconds, by difficulty
constexpr int32_t SurvivalLives = 3;

}  // namespace

SKBattleScreen::SKBattleScreen(Display& display, AppLink& app) : CScreen(display, Name), App(app)
{
    SetUpdatePeriod(FirstUpdatePeriod);
}

// Defined here because the header only declares the types that the unique_ptr members must delete.
SKBattleScreen::~SKBattleScreen() = default;

void SKBattleScreen::SetPace(Difficulty difficulty)
{
    // The difficulty must be an index into the table. A period of 30 ms gives about 33 ticks a
    // second and one of 35 ms about 29, so the shorter one makes the whole game faster.
    SetUpdatePeriod(UpdatePeriods[static_cast<size_t>(difficulty)]);
}

Difficulty SKBattleScreen::GetDifficulty() const
{
    return App.GetMission().GetDifficulty();
}

SKPilot& SKBattleScreen::GetPilot() const
{
    return App.GetSceneContext().Pilot;
}

int32_t SKBattleScreen::GetMissionIndex() const
{
    return Mode == MODE_REPLAY ? ReplayMission : GetPilot().Progress;
}

void SKBattleScreen::Enter(int32_t gameMode)
{
    Mode = static_cast<GameMode>(gameMode);
    GetPilot().Lives = IsSurvival() ? SurvivalLives : 1;
    GetPilot().ResetMissionCounters();
    SeedRand(g_Host->GetClock().GetTickCount());
    ControlBits = 0;
    FlightKeys = 0;
    FlightStylus = false;
    BuildScene();
}

void SKBattleScreen::Leave()
{
    EndWarpColors();
    TearDownScene();
}

void SKBattleScreen::BuildScene()
{
    Group = CreateLayerGroupAt(0, 0, ScreenWidth, ScreenHeight, 0);
    auto scene = std::make_unique<SKScene>(App.GetSceneContext(), this);
    // The view takes ownership in the next line, so this pointer is good only as long as the view.
    Scene = scene.get();
    View = std::make_unique<BattleView>(*Group, std::move(scene));
    BuildPauseMenu();

    // The script may use these two as soon as it starts.
    Fade = std::make_unique<FadeOverlay>(*Group);
    Texts = std::make_unique<ScreenTexts>(*Group);
    StartMission();
    PlayMissionMusic();

    SKPilot& pilot = GetPilot();
    // This has to follow StartMission, which provides the player, and the steering pad below needs
    // the HUD that it loads.
    if (IsSurvival())
        Survival = std::make_unique<SurvivalDisplay>(Texts->GetLayer(), Scene->Player->Cockpit, pilot);
    if (Mode == MODE_CAMPAIGN)
        ++pilot.MissionsPlayed;
    pilot.MissionScore = 0;

    Pad = SteeringPad(View->GetHud().GetSteeringPad(), Scene->Settings.ReverseControl);
    PauseTicks = 0;
    PressJumpTicks = 0;
    // A tick left from the previous mission could equal one in this scene, and EndMission would
    // then ignore that end.
    LastEndTick.reset();
}

void SKBattleScreen::StartMission()
{
    SKMission& mission = App.GetMission();
    mission.Start(*Scene);
    if (!Scene->Player)
        FatalFileError(mission.GetFileName());

    SKPlayer& player = *Scene->Player;
    mission.FitWeapons(player);
    View->BuildCockpit(mission.LoadShipDef(player), App.GetPlayerShipName());
    player.SelectBay(0);
}

void SKBattleScreen::PlayMissionMusic()
{
    App.SetMusicVolume(Scene->Settings.MusicVolume);
    if (const std::u16string& music = App.GetMission().Music; !music.empty())
        Scene->Sound.PlayMusic(music, CSoundManager::FullVolume);
}

void SKBattleScreen::TearDownScene()
{
    // The order matters. Objects and player go while the scene still exists, the survival display
    // goes before the texts whose layer it uses, and the group goes after the parts that were
    // built on it.
    Scene->DeleteAllObjects();
    App.GetMission().RemovePlayer();

    ShownMenu = nullptr;
    ResultPages.reset();
    PauseMenu.reset();
    Scene = nullptr;
    View.reset();
    Survival.reset();
    Texts.reset();
    Fade.reset();
    DeleteLayerGroup(std::exchange(Group, nullptr));
}

void SKBattleScreen::PreDraw()
{
    if (ShownMenu)
        View->GetHud().Invalidate();
    else
        View->Refresh();
}

void SKBattleScreen::Update()
{
    if (ShownMenu)
        return;

    CountDownToJump();
    // Only the scene waits for these ticks; the jump countdown, the fade and the texts run on.
    if (PauseTicks != 0)
        --PauseTicks;
    else
        Scene->UpdateAll();

    Fade->FadeStep();
    Texts->Tick();
    if (Survival)
        Survival->Tick();
}

void SKBattleScreen::CountDownToJump()
{
    // Zero means that no countdown is running. With one life left, the next EndMission leaves 0
    // and shows the results, even in survival.
    if (PressJumpTicks != 0 && --PressJumpTicks == 0) {
        GetPilot().Lives = 1;
        Scene->HyperJumpPressed(true);
    }
}

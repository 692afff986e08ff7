/*
 * Sets up the game, keeps its settings and sound in step, and carries the player between the menu
 * and the battle. CreateGameApp constructs the application and then calls Init, which must run
 * before a battle result or a restart, since both use the battle screen made there. Mission
 * results go into the current pilot and are written to the settings file at once.
 */
#include "frontend/game_app.h"

#include "engine/base/random.h"
#include "engine/sound/sound_manager.h"
#include "frontend/menu_screen.h"
#include "game/battle/battle_screen.h"
#include "game/campaign.h"
#include "game/mission.h"
#include "game/scene.h"
#include "objects/laser_bolt.h"
#include "platform/win32/ce/lxsurface_wince.h"
#include "render3d/models/model.h"
#include "render3d/models/texture.h"
#include "render3d/raster/render_state.h"

#include <algorithm>

std::unique_ptr<SKGameApp> g_GameApp;

namespace {

constexpr int32_t FirstSoundQuality = 2;
constexpr int32_t VolumePerLevel = CSoundManager::FullVolume / GameSettings::MaxLevel;
constexpr int32_t TitleMusicVolume = 128;

// The game may be starting for the second time in its process.
void ResetSharedState()
{
    InitRenderer();
    // The fixed seed makes Rand start with the same sequence each time.
    SeedRand(1);
    ShotCount = 0;
    LaserHitCount = 0;
}

void FreeModelsAndTextures()
{
    FreeModels();
    FreeTextures();
}

int32_t ToLevel(int32_t level)
{
    return std::clamp(level, 0, GameSettings::MaxLevel);
}

void BookCampaignMission(SKPilot& pilot, MissionStatus status)
{
    switch (status) {
    case MissionStatus::Completed:
        // At the highest progress another completed mission counts for neither number.
        if (pilot.Progress < SKPilot::MaxProgress) {
            ++pilot.MissionsCompleted;
            ++pilot.Progress;
        }
        break;
    case MissionStatus::ShipLost: ++pilot.ShipsLost; break;
    case MissionStatus::Failed: ++pilot.Status2Count; break;
    }
}

}  // namespace

SKGameApp::SKGameApp()
    : Surface(std::make_unique<CSurface>(ScreenWidth, ScreenHeight)), SoundManager(std::make_unique<CSoundManager>())
{}

// The screens go first, since they borrow all the rest.
SKGameApp::~SKGameApp()
{
    Shutdown();
    FreeModelsAndTextures();
}

void SKGameApp::Init()
{
    ResetSharedState();
    SoundManager->Configure(FirstSoundQuality, CSoundManager::FullVolume, CSoundManager::FullVolume);
    AddScreen(std::make_unique<SKMenuScreen>(*Surface, *this));
    // The screen manager owns the screen; this pointer only borrows it.
    BattleScreen = AddScreen(std::make_unique<SKBattleScreen>(*Surface, *this));
    // The settings come before the switch, so that the menu opens with them in force, and after
    // Configure, whose full volumes they replace.
    LoadSettings();
    SwitchScreen(MenuScreenName, 0);
}

void SKGameApp::LoadSettings()
{
    // Only the SavedState part of the application is assigned. The setters below then clamp the
    // levels from the file and pass them to the sound manager.
    static_cast<SavedState&>(*this) = ReadSettingsFile();
    SetSoundVolume(Settings.SoundVolume);
    SetMusicVolume(Settings.MusicVolume);
    SetSoundQuality(Settings.SoundQuality);
}

void SKGameApp::SetSoundVolume(int32_t level)
{
    // The clamped level is what gets stored, so a later save writes one between 0 and MaxLevel.
    Settings.SoundVolume = ToLevel(level);
    SoundManager->SetSoundVolume(Settings.SoundVolume * VolumePerLevel);
}

void SKGameApp::SetMusicVolume(int32_t level)
{
    Settings.MusicVolume = ToLevel(level);
    SoundManager->SetMusicVolume(Settings.MusicVolume * VolumePerLevel);
}

void SKGameApp::SetSoundQuality(int32_t level)
{
    Settings.SoundQuality = ToLevel(level);
    SoundManager->SetQuality(Settings.SoundQuality);
}

SceneContext SKGameApp::GetSceneContext()
{
    return {Settings, GetPilot(), *SoundManager, ScriptRandomState};
}

void SKGameApp::AddMissionResult(MissionStatus status)
{
    SKPilot& pilot = GetPilot();
    if (BattleScreen->GetGameMode() == MODE_CAMPAIGN)
        BookCampaignMission(pilot, status);
    // Scores count in every mode, unlike the campaign's tallies. Call this once per mission, as a
    // second call would add the score again.
    pilot.TotalScore += pilot.MissionScore;
    if (pilot.HasNewBestScore())
        pilot.BestScore = pilot.MissionScore;
    SaveSettings();
}

// The models stay until the window has closed: a frame may still be drawn before that.
void SKGameApp::SaveAndQuit()
{
    SaveSettings();
    Quit();
}

void SKGameApp::ReturnToMenu()
{
    FreeModelsAndTextures();
    SoundManager->PlayMusic(u"music/title.xm", TitleMusicVolume);
    SwitchScreen(MenuScreenName, 0);
}

void SKGameApp::RestartBattle()
{
    // Enters the battle again in its current mode. Unlike ReturnToMenu, this does not free the
    // models and textures itself.
    SwitchScreen(SKBattleScreen::Name, BattleScreen->GetGameMode());
}

void CreateGameApp()
{
    // The pointer is set before Init runs, so an application that stops half way can still be
    // destroyed.
    g_GameApp = std::make_unique<SKGameApp>();
    g_GameApp->Init();
}

void DestroyGameApp()
{
    // reset clears the pointer before it deletes, so g_GameApp is already null while the
    // destructor runs.
    g_GameApp.reset();
}

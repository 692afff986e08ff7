#pragma once

#include "engine/screens/screen_manager.h"
#include "frontend/settings_file.h"
#include "game/battle/app_link.h"

#include <memory>
#include <string>

class CSoundManager;
class CSurface;
class SKBattleScreen;
class SKCampaign;

// The game as a whole. It owns the display, the sound, the two screens and all that outlasts a change of screen: the
// settings, the pilots and the mission that is being prepared or flown. The menu's pages work on its public members.
class SKGameApp final : public CScreenManager, public AppLink, public SavedState {
public:
    static constexpr std::string_view MenuScreenName = "MENUSCREEN";

    SKGameApp();
    ~SKGameApp() override;

    // Builds the screens, loads the settings and enters the menu.
    void Init();

    void SaveSettings() { WriteSettingsFile(*this); }
    void SetDefaultKeys() { Keys = {}; }
    void SetSoundVolume(int32_t level) override;
    void SetMusicVolume(int32_t level) override;
    void SetSoundQuality(int32_t level);

    SKPilot& GetPilot() { return Pilots.At(ActPilot); }
    CSoundManager& GetSound() { return *SoundManager; }
    SKBattleScreen& GetBattleScreen() { return *BattleScreen; }

    SceneContext GetSceneContext() override;
    const KeyTables& GetKeys() const override { return Keys; }
    SKMission& GetMission() override { return *Mission; }
    std::string_view GetPlayerShipName() const override { return PlayerShipName; }
    void AddMissionResult(MissionStatus status) override;
    void SaveAndQuit() override;
    void ReturnToMenu() override;
    void RestartBattle() override;

    // The menu makes these two, and they are null until it has.
    std::unique_ptr<SKCampaign> Campaign;
    std::unique_ptr<SKMission> Mission;
    std::string PlayerShipName;  // the template of the ship chosen in the hangar

private:
    void LoadSettings();

    std::unique_ptr<CSurface> Surface;
    std::unique_ptr<CSoundManager> SoundManager;
    SKBattleScreen* BattleScreen = nullptr;
    uint32_t ScriptRandomState = 0;
};

// Null while the shell has no application.
extern std::unique_ptr<SKGameApp> g_GameApp;

void CreateGameApp();
// Also copes with no application, and with one that a fatal report has stopped half way.
void DestroyGameApp();

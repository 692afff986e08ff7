#pragma once

#include "engine/screens/screen.h"
#include "game/battle/app_link.h"
#include "game/battle/fog_colors.h"
#include "game/battle/steering_pad.h"
#include "game/battle_link.h"
#include "game/game_mode.h"

#include <memory>
#include <optional>

class BattleMenu;
class BattleView;
class FadeOverlay;
class ScreenTexts;
class SKScene;
class SurvivalDisplay;
struct SKPilot;

// The screen on which missions are flown. Entering it, with a GameMode, builds the application's mission, and leaving
// destroys it again. In between it runs the scene, hands keys and taps to the player's ship, keeps the pilot's
// statistics, and stands still behind the pause menu and the result pages.
class SKBattleScreen final : public CScreen, public BattleLink {
public:
    static constexpr std::string_view Name = "Battle";

    SKBattleScreen(Display& display, AppLink& app);
    ~SKBattleScreen() override;

    // The game counts in ticks, so their period is its speed.
    void SetPace(Difficulty difficulty);
    // The index in the campaign of the mission that MODE_REPLAY flies.
    void SetReplayMission(int32_t index) { ReplayMission = index; }

    GameMode GetGameMode() const { return Mode; }
    SKScene* GetScene() const { return Scene; }  // null unless this is the current screen
    // The pause menu or the result pages, or null during the flight.
    BattleMenu* GetShownMenu() const { return ShownMenu; }

    void Enter(int32_t gameMode) override;
    void Leave() override;
    void BuildScene() override;
    void TearDownScene() override;
    void PreDraw() override;
    void Update() override;
    bool OnKey(KeyEvent event, GameKey key, int32_t virtualKey) override;
    bool OnStylus(StylusEvent event, int32_t x, int32_t y) override;

    Difficulty GetDifficulty() const override;
    bool IsSurvival() const override { return Mode == MODE_SURVIVAL; }
    StickState GetStick() const override { return Pad.GetStick(); }
    void EndMission(MissionResult result) override;

    void CountLaserShots(int32_t beams) override;
    void CountMissileLaunch() override;
    void CountLaserHit() override;
    void CountMissileHit() override;
    void CountLaserKill() override;
    void CountMissileKill() override;

    CSpriteLayer* GetCockpitLayer() override;
    void WidenView() override;
    void ShowDeathView() override;
    void ShowLives() override;
    void MakeRoomForRadio() override;

    void SetFadeLayer(int32_t red, int32_t green, int32_t blue, int32_t level, int32_t ticksPerLevel) override;
    void SetFogColors(int32_t red1, int32_t green1, int32_t blue1, int32_t red2, int32_t green2,
                      int32_t blue2) override;
    void SetFogColor2(int32_t state) override;
    void SetPackageIcon(int32_t frame, std::string_view text) override;
    void WriteText(std::string_view text, int32_t x, int32_t y, int32_t time) override;
    void WriteText2(std::string_view text, int32_t x, int32_t y, int32_t time) override;
    void PauseGame(int32_t ticks) override { PauseTicks = ticks; }
    void PressJump(int32_t ticks) override { PressJumpTicks = ticks; }
    void ChangeTunnelTexture(std::string_view fileName) override;
    void SetWarpColors() override;
    void EndWarpColors() override;

private:
    enum class StylusArea { NextWeapon, Hyperjump, Pause, Fire, AutoFire, Throttle };

    SKPilot& GetPilot() const;
    int32_t GetMissionIndex() const;
    void StartMission();
    void PlayMissionMusic();
    void CountDownToJump();

    // The end of a life or of the mission (battle_ending.cpp).

    MissionStatus MissionDone(MissionResult result);
    void ShowResults(MissionResult result);
    void Respawn();

    // Input (battle_input.cpp).

    void OnFlightKey(KeyEvent event, GameKey key);
    void OnFlightStylus(StylusEvent event, Point point);
    void OnDrag(Point point);
    void TouchAreas(StylusEvent event, Point point);
    void TouchArea(StylusArea area, StylusEvent event, Point point);

    // The pause menu, and the commands that it shares with the result pages (battle_commands.cpp).

    void BuildPauseMenu();
    void OpenPauseMenu();
    void OnMenuKey(GameKey key);
    void OnMenuStylus(StylusEvent event, Point point);
    // False if the link is no command. Otherwise the mission, with its menus, may be gone.
    bool RunCommand(std::u16string_view link);
    void ApplyVolumes();

    AppLink& App;
    FogColorFile FogColors;
    GameMode Mode = MODE_NONE;
    int32_t ReplayMission = 0;

    // These exist from BuildScene to TearDownScene. The group goes last, with the screen's base.
    CLayerGroup* Group = nullptr;
    std::unique_ptr<FadeOverlay> Fade;
    std::unique_ptr<ScreenTexts> Texts;
    std::unique_ptr<SurvivalDisplay> Survival;  // in MODE_SURVIVAL only
    std::unique_ptr<BattleView> View;
    SKScene* Scene = nullptr;  // the view's
    std::unique_ptr<BattleMenu> PauseMenu;
    std::unique_ptr<BattleMenu> ResultPages;  // once the mission has ended
    BattleMenu* ShownMenu = nullptr;

    SteeringPad Pad;
    uint32_t ControlBits = 0;   // of the keys held now
    uint32_t FlightKeys = 0;    // the KeyBits of those that went down in flight and have not come up
    bool FlightStylus = false;  // likewise
    int32_t PauseTicks = 0;
    int32_t PressJumpTicks = 0;
    std::optional<uint64_t> LastEndTick;
};

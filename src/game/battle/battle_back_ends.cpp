/*
 * Carries out what the running mission asks of the battle screen, by handing each request to the
 * part concerned: the pilot's counters, the view, the texts, the fade or the scene's background.
 * Shots, launches, hits and kills are each counted twice, in a total and in a counter for the
 * mission. The calls rely on the parts that BuildScene creates, so they belong between it and
 * TearDownScene.
 */
#include "game/battle/battle_screen.h"
#include "game/battle/battle_view.h"
#include "game/battle/fade_overlay.h"
#include "game/battle/screen_texts.h"
#include "game/battle/survival_display.h"
#include "game/pilot.h"

void SKBattleScreen::CountLaserShots(int32_t beams)
{
    GetPilot().LaserShots += beams;
    GetPilot().MissionLaserShots += beams;
}

void SKBattleScreen::CountMissileLaunch()
{
    ++GetPilot().MissilesLaunched;
    ++GetPilot().MissionMissilesLaunched;
}

void SKBattleScreen::CountLaserHit()
{
    ++GetPilot().LaserHits;
    ++GetPilot().MissionLaserHits;
}

void SKBattleScreen::CountMissileHit()
{
    ++GetPilot().MissileHits;
    ++GetPilot().MissionMissileHits;
}

void SKBattleScreen::CountLaserKill()
{
    ++GetPilot().LaserKills;
    ++GetPilot().MissionLaserKills;
}

void SKBattleScreen::CountMissileKill()
{
    ++GetPilot().MissileKills;
    ++GetPilot().MissionMissileKills;
}

CSpriteLayer* SKBattleScreen::GetCockpitLayer()
{
    return &View->GetCockpitLayer();
}

void SKBattleScreen::WidenView()
{
    View->Widen();
}

void SKBattleScreen::ShowDeathView()
{
    View->ShowDeathView();
    // There is a survival display in survival mode only. It stays hidden until Respawn shows it
    // again.
    if (Survival)
        Survival->SetVisible(false);
}

void SKBattleScreen::ShowLives()
{
    if (Survival)
        Survival->ShowLives();
}

void SKBattleScreen::MakeRoomForRadio()
{
    Texts->MakeRoomForRadio();
}

void SKBattleScreen::SetFadeLayer(int32_t red, int32_t green, int32_t blue, int32_t level, int32_t ticksPerLevel)
{
    Fade->Flash(RgbToPixel(red & 0xFF, green & 0xFF, blue), level, ticksPerLevel);
}

void SKBattleScreen::SetFogColors(int32_t red1, int32_t green1, int32_t blue1, int32_t red2, int32_t green2,
                                  int32_t blue2)
{
    View->GetBackgroundLayer().SetFogColors(red1, green1, blue1, red2, green2, blue2);
}

void SKBattleScreen::SetFogColor2(int32_t state)
{
    // The colours depend on the mission as well as the state, and GetMissionIndex makes a replay
    // use those of the replayed mission.
    const auto [first, second] = FogColors.Find(GetMissionIndex(), state);
    SetFogColors(first.red, first.green, first.blue, second.red, second.green, second.blue);
}

void SKBattleScreen::SetPackageIcon(int32_t frame, std::string_view text)
{
    Texts->ShowPackage(frame, text, !IsSurvival() && Scene->RadioTimer != 0);
}

void SKBattleScreen::WriteText(std::string_view text, int32_t x, int32_t y, int32_t time)
{
    Texts->Write(ScreenTexts::FirstLine, text, {x, y}, time);
}

void SKBattleScreen::WriteText2(std::string_view text, int32_t x, int32_t y, int32_t time)
{
    Texts->Write(ScreenTexts::SecondLine, text, {x, y}, time);
}

void SKBattleScreen::ChangeTunnelTexture(std::string_view fileName)
{
    Scene->Background->SetTunnelTexture(fileName);
}

void SKBattleScreen::SetWarpColors()
{
    // Plasma and pictures take turns: one goes on as the other goes off, and EndWarpColors
    // reverses both.
    Scene->Background->Flags |= G3DBackground::HasPlasma;
    Scene->Background->ShowPictures(false);
}

void SKBattleScreen::EndWarpColors()
{
    // Leave calls this on each exit, and must do so before TearDownScene sets Scene to null.
    Scene->Background->Flags &= ~G3DBackground::HasPlasma;
    Scene->Background->ShowPictures(true);
}

/*
 * Runs the menus that lie over the battle. ShownMenu is the one that receives input, and while it
 * is set Update leaves the scene alone. Keys and taps go to that menu, and a link that comes back
 * is tried as a command by RunCommand; the volume links are no commands, and OnMenuStylus handles
 * them itself.
 */
#include "engine/screens/screen_manager.h"
#include "engine/sound/sound_manager.h"
#include "game/battle/battle_menu.h"
#include "game/battle/battle_screen.h"
#include "game/battle/layer_order.h"
#include "game/pilot.h"
#include "game/scene.h"

namespace {

constexpr std::u16string_view SoundVolumeVariable = u"SOUNDVOLUME";
constexpr std::u16string_view MusicVolumeVariable = u"MUSICVOLUME";

constexpr int32_t SelectVolume = 70;
constexpr int32_t ClickVolume = 196;

void PlaySelectSound(CSoundManager& sound)
{
    sound.PlaySound(u"sounds/menus/menuselect.wav", SelectVolume);
}

}  // namespace

void SKBattleScreen::BuildPauseMenu()
{
    PauseMenu = std::make_unique<BattleMenu>(*Group, u"menu3/gamemenu.def", PauseMenuZ);
    *PauseMenu->GetPages().GetVarPtr(SoundVolumeVariable) = Scene->Settings.SoundVolume;
    *PauseMenu->GetPages().GetVarPtr(MusicVolumeVariable) = Scene->Settings.MusicVolume;
}

void SKBattleScreen::OpenPauseMenu()
{
    PauseMenu->Open();
    // ShownMenu is set only after this frame, because from then on PreDraw no longer refreshes the
    // view.
    RenderFrame();
    ShownMenu = PauseMenu.get();
}

void SKBattleScreen::OnMenuKey(GameKey key)
{
    PlaySelectSound(Scene->Sound);
    if (const std::optional<std::u16string> link = ShownMenu->OnKey(key))
        RunCommand(*link);
}

void SKBattleScreen::OnMenuStylus(StylusEvent event, Point point)
{
    if (event == StylusEvent::Up)
        PlaySelectSound(Scene->Sound);
    const std::optional<std::u16string> link = ShownMenu->OnStylus(event, point);
    // A command may have destroyed the mission and its menus, so nothing here may touch ShownMenu
    // after one has run.
    if (!link || RunCommand(*link))
        return;

    if (link == u"*SVOLUME" || link == u"*MVOLUME")
        ApplyVolumes();
    ShownMenu->GetPages().Draw();
}

bool SKBattleScreen::RunCommand(std::u16string_view link)
{
    if (link == u"*RETURN") {
        PauseMenu->Close();
        ShownMenu = ResultPages.get();  // a mission that has ended does not go on
    } else if (link == u"*REPLAY") {
        ++GetPilot().MissionRestarts;
        App.RestartBattle();
    } else if (link == u"*ABORT") {
        // This adds the flight to the playing time. The status it returns is not passed to
        // AddMissionResult.
        MissionDone(MissionResult::Success);
        App.ReturnToMenu();
    } else if (link == u"*CONTINUE") {
        App.ReturnToMenu();
    } else if (link == u"*EXIT") {
        App.SaveAndQuit();
    } else {
        return false;
    }
    return true;
}

void SKBattleScreen::ApplyVolumes()
{
    // Both volumes are applied, whichever link was activated, and before the click, so that it
    // sounds at the new level.
    App.SetSoundVolume(PauseMenu->GetPages().GetVar(SoundVolumeVariable));
    App.SetMusicVolume(PauseMenu->GetPages().GetVar(MusicVolumeVariable));
    Scene->Sound.PlaySound(u"sounds/click.wav", ClickVolume);
}

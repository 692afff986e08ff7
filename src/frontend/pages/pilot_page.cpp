/*
 * Lists the pilots and lets the player pick one or put a new one in its place. app.ActPilot is
 * both the highlighted row and the current pilot, so code that changes it goes on to call
 * SelectPilot, which informs the menu and redraws the statistics. While Dialog is set it gets the
 * input, apart from the accept and cancel keys. Accepting twice, first the name and then the
 * difficulty, leads to StorePilot; cancelling at either step leaves the old pilot as he was.
 */
#include "frontend/pages/pilot_page.h"

#include "engine/base/strings.h"
#include "frontend/game_app.h"
#include "frontend/menu_screen.h"

#include <fmt/format.h>

namespace {

constexpr int32_t RowsZ = 101;
constexpr int32_t StatsZ = 102;
constexpr int32_t DialogZ = 180;
constexpr int32_t CaptionZ = 20;

constexpr std::u16string_view ListedDifficulties[] = {u"EASY", u"NORMAL", u"HARD"};

std::string PlayingTimeOf(const SKPilot& pilot)
{
    const int32_t seconds = pilot.PlayingTime;
    // 3725 seconds become 1:02:05. The hours are not padded and do not roll over into days.
    return fmt::format("{}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

std::string KillsOf(const SKPilot& pilot)
{
    return std::to_string(pilot.LaserKills + pilot.MissileKills);
}

std::string AccuracyOf(const SKPilot& pilot)
{
    // A pilot without shots gets 0% instead of a division by zero. The product is taken in 64
    // bits, as hits times 100 could overflow 32. The division rounds down: 2 hits in 3 shots give
    // 66%.
    return fmt::format("{}%", pilot.LaserShots == 0 ? 0 : int64_t{pilot.LaserHits} * 100 / pilot.LaserShots);
}

// Turns a counter into a function of its own, with the plain signature that valueOf needs.
template <int32_t SKPilot::*Counter>
std::string CountOf(const SKPilot& pilot)
{
    return std::to_string(pilot.*Counter);
}

// Captions are added in this order, and ShowPilotStatistics pairs them with their values by index.
constexpr struct {
    std::u16string_view caption;
    std::string (*valueOf)(const SKPilot&);
} Statistics[] = {
    {u"Total playing time", PlayingTimeOf},
    {u"Missions played", CountOf<&SKPilot::MissionsPlayed>},
    {u"Missions completed", CountOf<&SKPilot::MissionsCompleted>},
    {u"Ships destroyed", KillsOf},
    {u"Ships lost", CountOf<&SKPilot::ShipsLost>},
    {u"Shooting accuracy", AccuracyOf},
    {u"Missiles launched", CountOf<&SKPilot::MissilesLaunched>},
    {u"Survival hiscore", CountOf<&SKPilot::BestScore>},
};

}  // namespace

PilotPage::PilotPage(SKMenuScreen& menu)
    : MenuPage(menu, u"ui\\tit_prof.bmp"), Rows(Layout.GetRows("pilot_butt")),
      PilotSelection(PilotPageLayer, Rows.first.y - BarRise, Layout.GetInt("pilot_sel_dy"))
{
    // The rows index app.Pilots with no check of their own, so the page may not have more rows
    // than the least number of pilots.
    static_assert(RowCount <= SavedState::MinPilotCount);

    const RowLayout places = Layout.GetRows("pilot_stat_text");
    for (int32_t row = 0; row < std::ssize(Statistics); ++row)
        Captions.Add(PilotPageLayer, fonts.plain12, Statistics[row].caption, places.At(row), CaptionZ,
                     RowStagger * row);
}

void PilotPage::EnterPilotPage()
{
    // A settings file may hold more pilots than the page has rows.
    if (app.ActPilot >= RowCount) {
        app.ActPilot = RowCount - 1;
        SelectPilot();
    }

    menu.ReloadCampaign();
    menu.PrepareMission();
    Captions.Reset();
    ShowPilotRows();
    PilotSelection.JumpTo(HighlightY());
    ShowPilotStatistics();

    AddLayer(PilotPageLayer);
    AddLayer(PilotRowsLayer, RowsZ);
    AddLayer(PilotStatsLayer, StatsZ);
}

void PilotPage::LeavePilotPage()
{
    // A key that follows the one that leaves within the same tick can still open the dialog.
    Dialog.reset();
    // OpenKeyboard hides the bar, and resetting the dialog directly bypasses RemoveDialog, which
    // would show it again.
    PilotSelection.SetShown(true);
    RemoveLayers({&PilotPageLayer, &PilotRowsLayer, &PilotStatsLayer});
}

void PilotPage::PilotPageTick()
{
    Names.Tick();
    Captions.Tick();
    if (Dialog)
        Dialog->Tick();
    else
        PilotSelection.Glide();
}

void PilotPage::PilotPageKey(GameKey key)
{
    // Button4 and Button1 are taken here before the dialog sees them. Enter goes through to it, as
    // it types the marked key.
    if (!Dialog)
        ListKey(key);
    else if (key == GameKey::Button4)
        CloseDialogStep(true);
    else if (key == GameKey::Button1)
        CloseDialogStep(false);
    else
        Dialog->OnPress(key);
}

void PilotPage::PilotPageStylus(Point point)
{
    if (!Dialog) {
        ListTap(point);
        return;
    }

    // The dialog gets the tap first, because closing a step may destroy it.
    Dialog->OnTap(point);
    if (HitExitButton(point))
        CloseDialogStep(false);
    else if (HitNextButton(point))
        CloseDialogStep(true);
}

void PilotPage::ListKey(GameKey key)
{
    // The arrows have already made the highlighted pilot current, so Enter has nothing left to do
    // but leave.
    if (IsBackKey(key) || key == GameKey::Enter) {
        SaveAndGoBack();
    } else if (key == GameKey::Button4) {
        OpenKeyboard();
    } else if (const int32_t step = RowStepOf(key)) {
        const bool wrapped = StepRow(app.ActPilot, step, RowCount);
        PilotSelection.HeadFor(HighlightY(), wrapped);
        Play(MenuSound::Select);
    }
    SelectPilot();
}

void PilotPage::ListTap(Point point)
{
    const std::optional<int32_t> row = Names.FindRow(point.y);
    // A tap on the row that is already chosen leaves the page, so a second tap confirms the first.
    // If no row was hit, the optional is empty and equals no index.
    if (row == app.ActPilot || HitExitButton(point)) {
        SaveAndGoBack();
    } else if (row) {
        app.ActPilot = *row;
        PilotSelection.JumpTo(HighlightY());
        SelectPilot();
    } else if (HitNextButton(point)) {
        OpenKeyboard();
    }
}

void PilotPage::ShowPilotRows()
{
    Names.Clear();
    for (int32_t row = 0; row < RowCount; ++row)
        ShowPilotRow(row);
}

void PilotPage::ShowPilotRow(int32_t row)
{
    const SKPilot& pilot = app.Pilots.At(row);
    ShowColumns(row, ListedDifficulties[static_cast<size_t>(pilot.Difficulty)]);
    Names.Add(PilotRowsLayer, fonts.blue16, StrToWStr(pilot.Name), Rows.At(row), 0, RowStagger * row);
}

void PilotPage::ShowColumns(int32_t row, std::u16string_view difficulty)
{
    // Progress counts from 0, so a pilot with 0 is shown at mission 1.
    const std::u16string mission = StrToWStr(std::to_string(app.Pilots.At(row).Progress + 1));
    const int32_t y = Rows.At(row).y;
    Columns& columns = RowColumns[static_cast<size_t>(row)];
    // The previous texts go first, or they would stay on the layer together with the new ones.
    PilotRowsLayer.DeleteSprite(columns.mission);
    PilotRowsLayer.DeleteSprite(columns.difficulty);
    columns.mission = AddText(PilotRowsLayer, fonts.blue16, mission, {Layout.GetInt("pilot_mission_x"), y}, 0);
    columns.difficulty = AddText(PilotRowsLayer, fonts.blue16, difficulty, {Layout.GetInt("pilot_diff_x"), y}, 0);
}

void PilotPage::ShowPilotStatistics()
{
    PilotStatsLayer.DeleteAllSprites();
    for (int32_t i = 0; i < Captions.Count(); ++i) {
        auto value = fonts.yellow12.RenderText(StrToWStr(Statistics[i].valueOf(app.GetPilot())), NoWrap);
        // Values are right-aligned: one that is 30 wide against an edge at 200 starts at 170. The
        // width must be read before the sprite is moved into the layer.
        const int32_t x = Layout.GetInt("pilot_stat_x") - value->GetWidth();
        PilotStatsLayer.AddSprite(std::move(value), x, Captions[i].GetPosition().y, 0);
    }
}

// Call it after ActPilot or the pilot's data has changed, since the statistics are read from the
// current pilot.
void PilotPage::SelectPilot()
{
    menu.OnPilotSelected();
    ShowPilotStatistics();
}

void PilotPage::OpenKeyboard()
{
    Play(MenuSound::Cancel);
    Dialog = std::make_unique<NewPilotDialog>(Layout, fonts, app.GetSound());
    AddLayer(Dialog->GetLayer(), DialogZ);
    menu.GetTransition().SetFaces({ExitFace::Cancel, NextFace::Accept});
    PilotSelection.SetShown(false);
}

void PilotPage::CloseDialogStep(bool accept)
{
    Play(accept ? MenuSound::Cancel : MenuSound::Cancel2);
    // Accepting the name keeps the dialog open for its second step; the other outcomes remove it.
    if (Dialog->IsAskingName())
        CloseKeyboard(accept);
    else
        CloseDifficultyDialog(accept);
}

void PilotPage::CloseKeyboard(bool accept)
{
    if (accept)
        Dialog->AcceptName(fmt::format("PLAYER{}", app.ActPilot + 1));
    else
        RemoveDialog();
}

void PilotPage::CloseDifficultyDialog(bool accept)
{
    // StorePilot reads the name and the difficulty from the dialog, so it has to run before the
    // dialog is removed.
    if (accept)
        StorePilot();
    RemoveDialog();
}

void PilotPage::RemoveDialog()
{
    // The layer belongs to the dialog, so this must come before the reset destroys it.
    Dialog->GetLayer().Invalidate();
    Dialog.reset();
    menu.GetTransition().SetFaces({ExitFace::Back, NextFace::NewPilot});
    PilotSelection.SetShown(true);
}

// The menu must hear of the new pilot, who flies at another pace and has reached none of the old one's missions.
void PilotPage::StorePilot()
{
    SKPilot& pilot = app.GetPilot();
    // Clears the whole record in place, so that no counter of the old pilot carries over to the
    // new one.
    pilot = {};
    pilot.Name = Dialog->GetName();
    pilot.Difficulty = Dialog->GetDifficulty();
    SelectPilot();

    // The replaced row alone is redrawn. Names was filled in row order, so the pilot's index finds
    // his label.
    ShowColumns(app.ActPilot, NewPilotDialog::DifficultyNames[static_cast<size_t>(pilot.Difficulty)]);
    Names[app.ActPilot].SetText(StrToWStr(pilot.Name));
}

int32_t PilotPage::HighlightY() const
{
    return Rows.At(app.ActPilot).y - BarRise;
}

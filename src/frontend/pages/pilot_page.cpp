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
    return fmt::format("{}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

std::string KillsOf(const SKPilot& pilot)
{
    return std::to_string(pilot.LaserKills + pilot.MissileKills);
}

std::string AccuracyOf(const SKPilot& pilot)
{
    return fmt::format("{}%", pilot.LaserShots == 0 ? 0 : int64_t{pilot.LaserHits} * 100 / pilot.LaserShots);
}

template <int32_t SKPilot::*Counter>
std::string CountOf(const SKPilot& pilot)
{
    return std::to_string(pilot.*Counter);
}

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
    : MenuPage(menu, u"ui\\tit_prof.bmp"), firstRow(layout.GetPoint("pilot_butt")),
      rowStep(layout.GetInt("pilot_butt_dy")),
      selection(PilotPageLayer, firstRow.y - BarRise, layout.GetInt("pilot_sel_dy"))
{
    static_assert(RowCount <= SavedState::MinPilotCount);

    Point position = layout.GetPoint("pilot_stat_text");
    for (const auto& statistic : Statistics) {
        captions.Add(PilotPageLayer, fonts.plain12, statistic.caption, position, CaptionZ,
                     RowStagger * captions.Count());
        position.y += layout.GetInt("pilot_stat_text_dy");
    }
}

void PilotPage::Enter()
{
    // A settings file may hold more pilots than the page has rows.
    if (app.ActPilot >= RowCount) {
        app.ActPilot = RowCount - 1;
        SelectPilot();
    }

    menu.ReloadCampaign();
    menu.PrepareMission();
    captions.Reset();
    ShowPilotRows();
    selection.JumpTo(RowY(app.ActPilot) - BarRise);
    ShowPilotStatistics();

    AddLayer(PilotPageLayer);
    AddLayer(PilotRowsLayer, RowsZ);
    AddLayer(PilotStatsLayer, StatsZ);
}

void PilotPage::Leave()
{
    // A key that follows the one that leaves within the same tick can still open the dialog.
    dialog.reset();
    selection.SetShown(true);
    RemoveLayers({&PilotPageLayer, &PilotRowsLayer, &PilotStatsLayer});
}

void PilotPage::Tick()
{
    names.Tick();
    captions.Tick();
    if (dialog)
        dialog->Tick();
    else
        selection.Glide();
}

void PilotPage::OnPress(GameKey key)
{
    if (!dialog)
        ListKey(key);
    else if (key == GameKey::Button4)
        AcceptDialog();
    else if (key == GameKey::Button1)
        CancelDialog();
    else
        dialog->OnPress(key);
}

void PilotPage::OnTap(Point point)
{
    if (!dialog) {
        ListTap(point);
        return;
    }

    dialog->OnTap(point);
    if (HitExitButton(point))
        CancelDialog();
    else if (HitNextButton(point))
        AcceptDialog();
}

void PilotPage::ListKey(GameKey key)
{
    if (IsBackKey(key) || key == GameKey::Enter) {
        SaveAndGoBack();
    } else if (key == GameKey::Button4) {
        OpenDialog();
    } else if (const int32_t step = RowStepOf(key)) {
        const bool wrapped = StepRow(app.ActPilot, step, RowCount);
        selection.HeadFor(RowY(app.ActPilot) - BarRise, wrapped);
        Play(MenuSound::Select);
    }
    SelectPilot();
}

void PilotPage::ListTap(Point point)
{
    const std::optional<int32_t> row = names.FindRow(point.y);
    if (row == app.ActPilot || HitExitButton(point)) {
        SaveAndGoBack();
    } else if (row) {
        app.ActPilot = *row;
        selection.JumpTo(RowY(*row) - BarRise);
        SelectPilot();
    } else if (HitNextButton(point)) {
        OpenDialog();
    }
}

void PilotPage::ShowPilotRows()
{
    names.Clear();
    for (int32_t row = 0; row < RowCount; ++row) {
        const SKPilot& pilot = app.Pilots.At(row);
        ShowColumns(row, ListedDifficulties[static_cast<size_t>(pilot.Difficulty)]);
        names.Add(PilotRowsLayer, fonts.blue16, StrToWStr(pilot.Name), {firstRow.x, RowY(row)}, 0, RowStagger * row);
    }
}

void PilotPage::ShowColumns(int32_t row, std::u16string_view difficulty)
{
    const std::u16string mission = StrToWStr(std::to_string(app.Pilots.At(row).Progress + 1));
    Row& columns = rows[static_cast<size_t>(row)];
    PilotRowsLayer.DeleteSprite(columns.mission);
    PilotRowsLayer.DeleteSprite(columns.difficulty);
    columns.mission = AddText(PilotRowsLayer, fonts.blue16, mission, {layout.GetInt("pilot_mission_x"), RowY(row)}, 0);
    columns.difficulty =
        AddText(PilotRowsLayer, fonts.blue16, difficulty, {layout.GetInt("pilot_diff_x"), RowY(row)}, 0);
}

void PilotPage::ShowPilotStatistics()
{
    PilotStatsLayer.DeleteAllSprites();
    for (int32_t i = 0; i < captions.Count(); ++i) {
        auto value = fonts.yellow12.RenderText(StrToWStr(Statistics[i].valueOf(app.GetPilot())), NoWrap);
        const int32_t x = layout.GetInt("pilot_stat_x") - value->GetWidth();
        PilotStatsLayer.AddSprite(std::move(value), x, captions[i].GetPosition().y, 0);
    }
}

void PilotPage::SelectPilot()
{
    menu.OnPilotSelected();
    ShowPilotStatistics();
}

void PilotPage::SaveAndGoBack()
{
    app.SaveSettings();
    GoTo(PageId::Main);
}

void PilotPage::OpenDialog()
{
    Play(MenuSound::Cancel);
    dialog = std::make_unique<NewPilotDialog>(layout, fonts, app.GetSound());
    AddLayer(dialog->GetLayer(), DialogZ);
    menu.GetTransition().SetFaces({ExitFace::Cancel, NextFace::Accept});
    selection.SetShown(false);
}

void PilotPage::AcceptDialog()
{
    Play(MenuSound::Cancel);
    if (dialog->IsAskingName()) {
        dialog->AcceptName(fmt::format("PLAYER{}", app.ActPilot + 1));
    } else {
        StorePilot();
        CloseDialog();
    }
}

void PilotPage::CancelDialog()
{
    Play(MenuSound::Cancel2);
    CloseDialog();
}

void PilotPage::CloseDialog()
{
    dialog->GetLayer().Invalidate();
    dialog.reset();
    menu.GetTransition().SetFaces({ExitFace::Back, NextFace::NewPilot});
    selection.SetShown(true);
}

// The menu must hear of the new pilot, who flies at another pace and has reached none of the old one's missions.
void PilotPage::StorePilot()
{
    SKPilot& pilot = app.GetPilot();
    pilot = {};
    pilot.Name = dialog->GetName();
    pilot.Difficulty = dialog->GetDifficulty();
    SelectPilot();

    ShowColumns(app.ActPilot, NewPilotDialog::DifficultyNames[static_cast<size_t>(pilot.Difficulty)]);
    names[app.ActPilot].SetText(StrToWStr(pilot.Name));
}

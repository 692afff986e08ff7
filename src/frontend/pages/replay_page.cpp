#include "frontend/pages/replay_page.h"

#include "engine/base/strings.h"
#include "frontend/game_app.h"
#include "frontend/menu_screen.h"
#include "frontend/widgets/hit_test.h"
#include "frontend/widgets/text_sprite.h"
#include "game/battle/battle_screen.h"
#include "game/campaign.h"

#include <algorithm>

namespace {
constexpr int32_t ListZ = 101;
constexpr int32_t TapMargin = 10;  // from the top of the list to where its first row takes taps
constexpr int32_t Up = -1;
constexpr int32_t Down = 1;

int32_t Approach(int32_t value, int32_t target, int32_t speed)
{
    return value + std::clamp(target - value, -speed, speed);
}

}  // namespace

ReplayPage::ReplayPage(SKMenuScreen& menu, const LayoutSection& layout)
    : MenuPage(menu, u"ui\\tit_replay.bmp"), listArea(layout.GetArea("replay_area")),
      topMargin(layout.GetInt("replay_area_topmargin")), firstBarY(layout.GetInt("replay_butt_y")),
      rowStep(std::max(layout.GetInt("replay_butt_dy"), 1)), windowRows(std::max(layout.GetInt("replay_butt_num"), 1)),
      speed(std::max(layout.GetInt("replay_sel_dy"), 1)), selection(ReplayLayer, firstBarY, speed, 1)
{
    downArrow = AddPicture(ReplayLayer, u"ui\\menu_arrow_down.spr", layout.GetPoint("replay_arrow_down"), 0);
    upArrow = AddPicture(ReplayLayer, u"ui\\menu_arrow_up.spr", layout.GetPoint("replay_arrow_up"), 0);
    AddText(ReplayLayer, fonts.blue12, u"Select mission:", layout.GetPoint("replay_selectmission"), 0);
    selection.AddArrow(layout.GetInt("replay_arrow_x"));
}

void ReplayPage::Enter()
{
    menu.SetGameMode(MODE_REPLAY);
    menu.ReloadCampaign();
    FillReplayList();

    ReplayLast = std::max(ReplayListLayer.GetSprites().Count() - 1, 0);
    ReplayLastRow = std::min(windowRows - 1, ReplayLast);
    ReplayTop = ReplayKeptTop;
    ReplayRow = ReplayKeptChosen - ReplayKeptTop;
    heldArrow = 0;
    selection.MoveTo(BarTargetY());

    AddLayer(ReplayLayer);
    AddLayer(ReplayListLayer, listArea, ListZ);
    ReplayListLayer.SetOrigin(0, ScrollTarget());
}

void ReplayPage::Leave()
{
    app.GetBattleScreen().SetReplayMission(ReplayKeptChosen);
    RemoveLayers({&ReplayLayer, &ReplayListLayer});
}

void ReplayPage::Tick()
{
    upArrow->SetFrame(CanScroll(Up));
    downArrow->SetFrame(CanScroll(Down));
    if (!CanScroll(heldArrow))
        heldArrow = 0;
    if (heldArrow != 0 && !IsScrolling())
        ScrollByArrow(heldArrow);

    if (menu.IsKeyHeld(GameKey::Down))
        MoveChoice(Down);
    else if (menu.IsKeyHeld(GameKey::Up))
        MoveChoice(Up);

    selection.MoveTo(Approach(selection.GetY(), BarTargetY(), speed));
    if (IsScrolling())
        ReplayListLayer.SetOrigin(0, Approach(ReplayListLayer.GetOriginY(), ScrollTarget(), speed));
    selection.UpdateArrow();
}

void ReplayPage::OnStylus(StylusEvent event, Point point)
{
    if (event == StylusEvent::Down)
        OnTap(point);
    else if (event == StylusEvent::Up)
        heldArrow = 0;
}

void ReplayPage::OnPress(GameKey key)
{
    Play(MenuSound::Select);
    if (IsBackKey(key))
        GoTo(PageId::FreeGame);
    else if (IsSelectKey(key))
        Choose();
    else
        MoveChoice(RowStepOf(key));
}

void ReplayPage::OnTap(Point point)
{
    if (HitExitButton(point))
        GoTo(PageId::FreeGame);
    else if (HitNextButton(point))
        Choose();
    else if (HitTest(*downArrow, point) && CanScroll(Down))
        ScrollByArrow(Down);
    else if (HitTest(*upArrow, point) && CanScroll(Up))
        ScrollByArrow(Up);
    else if (IsStill())
        ListTap(point.y);
}

// The last eighth of a row is the gap between two names.
void ReplayPage::ListTap(int32_t y)
{
    const int32_t depth = y - listArea.top - TapMargin;
    if (y <= listArea.top + topMargin || y >= menu.GetAreaHeight() || depth < 0)
        return;
    if (depth / rowStep > ReplayLastRow || depth % rowStep >= rowStep * 7 / 8)
        return;

    Play(MenuSound::Select);
    ReplayRow = depth / rowStep;
    selection.MoveTo(listArea.top + topMargin + ReplayRow * rowStep - BarRise);
    Choose();
}

void ReplayPage::FillReplayList()
{
    ReplayListLayer.DeleteAllSprites();
    const PtrArray<SKMissionEntry>& missions = app.Campaign->GetMissions();
    for (int32_t i = 0; i <= app.GetPilot().Progress && i < missions.Count(); ++i) {
        auto name = fonts.yellow16.RenderText(StrToWStr(missions.At(i).Name), NoWrap);
        const int32_t x = ScreenWidth / 2 - name->GetWidth() / 2;
        ReplayListLayer.AddSprite(std::move(name), x, topMargin + i * rowStep, 1);
    }
}

void ReplayPage::MoveChoice(int32_t step)
{
    if (!IsStill())
        return;

    if (ReplayRow + step >= 0 && ReplayRow + step <= ReplayLastRow)
        ReplayRow += step;
    else if (CanScroll(step))
        ReplayTop += step;
}

bool ReplayPage::CanScroll(int32_t step) const
{
    return ReplayTop + step >= 0 && ReplayTop + step + ReplayLastRow <= ReplayLast;
}

void ReplayPage::ScrollByArrow(int32_t step)
{
    ReplayTop += step;
    heldArrow = step;
    Play(MenuSound::Scroll);
}

void ReplayPage::Choose()
{
    ReplayKeptTop = ReplayTop;
    ReplayKeptChosen = ReplayTop + ReplayRow;
    menu.SetReplayChoice(ReplayKeptChosen);
    GoTo(PageId::Hangar);
}

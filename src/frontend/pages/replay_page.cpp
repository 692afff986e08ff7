/*
 * Shows the reached missions in a scrolling window and hands the chosen one to the menu. The
 * highlighted mission is ReplayTop plus ReplayRow; input changes these at once, while the tick
 * moves the bar and the list towards the positions that follow from them. Up and down steps and
 * taps on the list are ignored until both have arrived. Choose keeps the window and the mission,
 * and entering the page restores them.
 */
#include "frontend/pages/replay_page.h"

#include "engine/base/strings.h"
#include "frontend/game_app.h"
#include "frontend/menu_screen.h"
#include "frontend/widgets/approach.h"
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

}  // namespace

// RowStep is a divisor in ListTap, so a layout value below 1 is raised to 1.
ReplayPage::ReplayPage(SKMenuScreen& menu, const LayoutSection& layout)
    : MenuPage(menu, u"ui\\tit_replay.bmp"), ListArea(layout.GetArea("replay_area")),
      TopMargin(layout.GetInt("replay_area_topmargin")), FirstBarY(layout.GetInt("replay_butt_y")),
      RowStep(std::max(layout.GetInt("replay_butt_dy"), 1)), WindowRows(std::max(layout.GetInt("replay_butt_num"), 1)),
      Speed(layout.GetInt("replay_sel_dy")), ReplaySelection(ReplayLayer, FirstBarY, Speed, 0)
{
    DownArrow = AddPicture(ReplayLayer, u"ui\\menu_arrow_down.spr", layout.GetPoint("replay_arrow_down"), 0);
    UpArrow = AddPicture(ReplayLayer, u"ui\\menu_arrow_up.spr", layout.GetPoint("replay_arrow_up"), 0);
    AddText(ReplayLayer, fonts.blue12, u"Select mission:", layout.GetPoint("replay_selectmission"), 0);
    ReplaySelection.AddArrow(layout.GetInt("replay_arrow_x"));
}

void ReplayPage::EnterReplayPage()
{
    menu.SetGameMode(MODE_REPLAY);
    menu.ReloadCampaign();
    FillReplayList();

    // The list must be filled first, as its sprites, one for each listed mission, are counted
    // here. With 3 missions and a window of 5 rows, ReplayLast and ReplayLastRow both become 2; an
    // empty list gives 0.
    ReplayLast = std::max(ReplayListLayer.GetSprites().Count() - 1, 0);
    ReplayLastRow = std::min(WindowRows - 1, ReplayLast);
    ReplayTop = ReplayKeptTop;
    ReplayRow = ReplayKeptChosen - ReplayKeptTop;
    HeldArrow = 0;
    // The bar, and below it the list, are put straight on their targets, so the page opens at rest
    // and takes input at once.
    ReplaySelection.MoveTo(ReplayBarTargetY());

    AddLayer(ReplayLayer);
    AddLayer(ReplayListLayer, ListArea, ListZ);
    ReplayListLayer.SetOrigin(0, ReplayScrollTarget());
}

void ReplayPage::LeaveReplayPage()
{
    // After the back key this is still the earlier choice, since moving the bar does not alter it.
    app.GetBattleScreen().SetReplayMission(ReplayKeptChosen);
    RemoveLayers({&ReplayLayer, &ReplayListLayer});
}

void ReplayPage::ReplayPageTick()
{
    UpArrow->SetFrame(CanScroll(Up));
    DownArrow->SetFrame(CanScroll(Down));
    // A held arrow repeats: whenever the list has arrived it scrolls by one more mission, until
    // the stylus lifts or the end is reached.
    if (!CanScroll(HeldArrow))
        HeldArrow = 0;
    if (HeldArrow != 0 && !ReplayScrolling())
        ScrollByArrow(HeldArrow);

    // Held keys are polled on each tick, but MoveChoice ignores them during a movement, so they
    // step at the pace of the animation.
    if (menu.IsKeyHeld(GameKey::Down))
        MoveChoice(Down);
    else if (menu.IsKeyHeld(GameKey::Up))
        MoveChoice(Up);

    ReplaySelection.MoveTo(Approach(ReplayBarY(), ReplayBarTargetY(), Speed));
    if (ReplayScrolling())
        ReplayListLayer.SetOrigin(0, Approach(ReplayScroll(), ReplayScrollTarget(), Speed));
    ReplaySelection.UpdateArrow();
}

void ReplayPage::ReplayPageStylus(StylusEvent event, Point point)
{
    if (event == StylusEvent::Down)
        OnTap(point);
    else if (event == StylusEvent::Up)
        HeldArrow = 0;
}

void ReplayPage::ReplayPageKey(GameKey key)
{
    Play(MenuSound::Select);
    if (IsBackKey(key))
        GoTo(PAGE_FREEGAME);
    else if (IsSelectKey(key))
        Choose();
    else
        MoveChoice(RowStepOf(key));
}

void ReplayPage::OnTap(Point point)
{
    if (HitExitButton(point))
        GoTo(PAGE_FREEGAME);
    else if (HitNextButton(point))
        Choose();
    else if (HitTest(*DownArrow, point) && CanScroll(Down))
        ScrollByArrow(Down);
    else if (HitTest(*UpArrow, point) && CanScroll(Up))
        ScrollByArrow(Up);
    else if (IsStill())
        ListTap(point.y);
}

// The last eighth of a row is the gap between two names.
void ReplayPage::ListTap(int32_t y)
{
    const int32_t depth = y - ListArea.top - TapMargin;
    if (y <= ListArea.top + TopMargin || y >= menu.GetAreaHeight() || depth < 0)
        return;
    // With a RowStep of 16 the gap begins at 14: depth 35 is row 2, 3 into it, and counts, while
    // depth 30 is row 1, 14 into it, and does not.
    if (depth / RowStep > ReplayLastRow || depth % RowStep >= RowStep * 7 / 8)
        return;

    Play(MenuSound::Select);
    ReplayRow = depth / RowStep;
    ReplaySelection.MoveTo(ListArea.top + TopMargin + ReplayRow * RowStep - BarRise);
    Choose();
}

void ReplayPage::FillReplayList()
{
    ReplayListLayer.DeleteAllSprites();
    const PtrArray<SKMissionEntry>& missions = app.Campaign->GetMissions();
    // Progress is the index of the furthest mission listed: 2 lists three missions, or fewer if
    // the campaign is shorter.
    for (int32_t i = 0; i <= app.GetPilot().Progress && i < missions.Count(); ++i) {
        auto name = fonts.yellow16.RenderText(StrToWStr(missions.At(i).Name), NoWrap);
        const int32_t x = ScreenWidth / 2 - name->GetWidth() / 2;
        ReplayListLayer.AddSprite(std::move(name), x, TopMargin + i * RowStep, 1);
    }
}

void ReplayPage::MoveChoice(int32_t step)
{
    if (!IsStill())
        return;

    // The bar moves within the window first, and at its edge the window scrolls instead. With rows
    // 0 to 4 and missions 0 to 9, steps down from row 4 raise ReplayTop as far as 5, where 5 + 4
    // is the last mission, and then do nothing.
    if (ReplayRow + step >= 0 && ReplayRow + step <= ReplayLastRow)
        ReplayRow += step;
    else if (CanScroll(step))
        ReplayTop += step;
}

bool ReplayPage::CanScroll(int32_t step) const
{
    return ReplayTop + step >= 0 && ReplayTop + step + ReplayLastRow <= ReplayLast;
}

// Callers check CanScroll first. The highlighted row stays put, so the highlighted mission shifts
// along with the window.
void ReplayPage::ScrollByArrow(int32_t step)
{
    ReplayTop += step;
    HeldArrow = step;
    Play(MenuSound::Scroll);
}

void ReplayPage::Choose()
{
    ReplayKeptTop = ReplayTop;
    ReplayKeptChosen = ReplayTop + ReplayRow;
    menu.SetReplayChoice(ReplayKeptChosen);
    GoTo(PAGE_HANGAR);
}

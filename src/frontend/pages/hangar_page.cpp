/*
 * Prepares the mission on entry, builds a row and a preview ship for up to four of its ship names,
 * and writes the choice back into the mission for the flight. A row's number is also the index
 * into HangarShips, the preview's ships and mission.ShipNames, so these must be filled in step.
 * Moving the highlight only starts a zoom in the preview. HangarPageTick waits for that zoom and
 * then calls ShowShip, which changes the model, the sheet and the mission's selection together.
 */
#include "frontend/pages/hangar_page.h"

#include "engine/base/strings.h"
#include "frontend/game_app.h"
#include "frontend/menu_screen.h"
#include "game/mission.h"

#include <algorithm>

namespace {

constexpr size_t MaxShips = 4;

constexpr int32_t ItemsZ = 130;
constexpr int32_t RandomTextZ = 140;
constexpr int32_t RowZ = 10;
constexpr int32_t ArrowZ = 80;
constexpr int32_t ArrowDrop = 1;

Vec3L ReadPreviewPosition(const LayoutSection& layout)
{
    const Point across = layout.GetPoint("hangar_3dcenter");
    return {across.x, across.y, layout.GetInt("hangar_3dcenter_z")};
}

// Cuts off the prefix by its length alone, so "PlayerX" and "S_PlayerX" both give "X". What
// follows "S_" is not compared with the rest of the prefix.
std::u16string RowTextOf(std::string_view templateName)
{
    const std::string_view prefix = templateName.starts_with("S_") ? "S_Player" : "Player";
    // Without the minimum, substr would throw for a name shorter than its prefix; such a name
    // gives an empty text.
    return StrToWStr(templateName.substr(std::min(prefix.size(), templateName.size())));
}

}  // namespace

HangarPage::HangarPage(SKMenuScreen& menu, const LayoutSection& layout)
    : MenuPage(menu, u"ui\\tit_hang.bmp"), Rows(layout.GetRows("hangar_butt")),
      RandomTextArea(layout.GetArea("hangar_mini")), PreviewPosition(ReadPreviewPosition(layout)),
      Sheet(HangarLayer, layout, fonts),
      HangarSelection(HangarLayer, Rows.first.y - BarRise, layout.GetInt("hangar_sel_dy"))
{
    HangarSelection.AddArrow(layout.GetInt("hangar_arrow_x"), ArrowZ, ArrowDrop);
}

void HangarPage::EnterHangarPage()
{
    menu.PrepareMission();
    SKMission& mission = app.GetMission();
    mission.LoadSettings();
    mission.LoadTemplates();

    // Must exist before the loop, because AddShip hands each ship to it.
    Preview = std::make_unique<ShipPreview>(app.GetSceneContext(), mission, Point{ScreenWidth, menu.GetAreaHeight()});
    for (size_t i = 0; i < std::min(mission.ShipNames.size(), MaxShips); ++i)
        AddShip(mission.ShipNames[i]);

    // The highlight starts on the first ship that is not Skipped. With no such ship it falls back
    // to row 0, which PhaseOf reports as Skipped, so ShowShip shows nothing and Launch stays
    // blocked.
    const auto first = std::find_if(HangarShips.begin(), HangarShips.end(),
                                    [](const Ship& ship) { return ship.Phase != ShipPhase::Skipped; });
    HangarHighlight = first == HangarShips.end() ? 0 : static_cast<int32_t>(first - HangarShips.begin());
    HangarSelection.JumpTo(HighlightY());
    Filter = AddPicture(HangarLayer, u"ui\\hangarfilter.spr", {0, 0}, 0);

    Preview->AddLayersTo(menu.GetGroup());
    AddLayer(HangarLayer, ItemsZ);
    ShowRandomText(RandomTextArea, RandomTextZ);

    menu.ClearUpdateClock();
    // Shown at once, without waiting for a zoom. This also replaces the HangarShownShip of the
    // last visit, which LeaveHangarPage does not reset.
    ShowShip(HangarHighlight);
}

void HangarPage::LeaveHangarPage()
{
    RemoveLayers({&HangarLayer});
    // The exchange clears the member while the layer deletes the sprite, so no dangling pointer is
    // kept between visits.
    HangarLayer.DeleteSprite(std::exchange(Filter, nullptr));
    Preview.reset();
    ShipLabels.Clear();
    HangarShips.clear();
}

void HangarPage::HangarPageTick()
{
    Sheet.Tick();
    // An x of ScreenWidth puts the picture just beyond the right edge. Repeating this on later
    // ticks changes nothing.
    Filter->SetPosition(ScreenWidth, 0);
    ShipLabels.Tick();
    HangarSelection.Tick();

    // The highlight is read only now, so after several quick moves during one zoom the last row
    // chosen is the one shown.
    if (Preview->HangarZoomTick())
        ShowShip(HangarHighlight);
    Preview->HangarPreviewTick();
}

void HangarPage::PreDraw()
{
    Preview->Invalidate();
}

void HangarPage::HangarPageKey(GameKey key)
{
    if (IsBackKey(key))
        GoBack();
    else if (IsSelectKey(key) && PhaseOf(HangarHighlight) == ShipPhase::Ready)
        Launch();
    else if (const int32_t step = RowStepOf(key))
        MoveHighlight(step);
}

// A tap on a row that is not Ready is ignored, while MoveHighlight can stop on such a row.
void HangarPage::HangarPageStylus(Point point)
{
    if (const std::optional<int32_t> row = ShipLabels.FindRow(point.y); row && PhaseOf(*row) == ShipPhase::Ready)
        SwitchTo(*row);

    if (HitExitButton(point))
        GoBack();
    else if (HitNextButton(point))
        Launch();
}

// Appends to HangarShips, ShipLabels and the preview in the same call, which keeps their indices
// equal. The row number is the label count before the new label is added.
void HangarPage::AddShip(const std::string& templateName)
{
    const CDefFile& definition = app.GetMission().GetDefinition();
    Ship ship{};
    ship.Phase = static_cast<ShipPhase>(definition.GetInt(CIniReader::Missing, "phase", templateName));
    // The definition numbers weapons from 1 and the mission indexes them from 0: a 3 becomes index
    // 2, and a 0 becomes -1, for which LoadWeapon returns null.
    for (size_t bay = 0; bay < ship.Bay.size(); ++bay)
        ship.Bay[bay] = definition.GetInt(CIniReader::Missing, "Bay", templateName, static_cast<int32_t>(bay)) - 1;
    HangarShips.push_back(ship);

    const int32_t row = ShipLabels.Count();
    ShipLabels.Add(HangarLayer, ship.Phase == ShipPhase::Ready ? fonts.yellow16 : fonts.blue16, RowTextOf(templateName),
                   Rows.At(row), RowZ, RowStagger * row);
    Preview->AddShip(templateName, PreviewPosition);
}

// Walks on in the direction of the step until it meets a row that is not Skipped. From row 1 of
// four, with row 2 Skipped, a step of 1 tries row 2 and settles on row 3. The loop tries at most
// as many rows as there are others, so it ends without a sound or a zoom when none qualifies.
void HangarPage::MoveHighlight(int32_t step)
{
    int32_t row = HangarHighlight;
    for (int32_t others = ShipLabels.Count() - 1; others > 0; --others) {
        StepRow(row, step, ShipLabels.Count());
        if (PhaseOf(row) != ShipPhase::Skipped) {
            SwitchTo(row);
            return;
        }
    }
}

// Moves the highlight and the bar's target at once; the ship itself follows from HangarPageTick
// when the zoom reports that it is time.
void HangarPage::SwitchTo(int32_t row)
{
    HangarHighlight = row;
    HangarSelection.SetTarget(HighlightY());
    Play(MenuSound::ShipSelect);
    Preview->StartZoom();
}

void HangarPage::ShowShip(int32_t index)
{
    const auto place = static_cast<size_t>(index);
    // The phase is tested first, so that the preview is not asked for an index beyond the list
    // when there are no ships.
    const SKObject* object = PhaseOf(index) == ShipPhase::Skipped ? nullptr : Preview->GetShip(place);
    HangarShownShip = object ? std::optional(index) : std::nullopt;
    Preview->Show(object);
    Sheet.Clear();
    if (!object)
        return;

    SKMission& mission = app.GetMission();
    const Ship& ship = HangarShips[place];
    Sheet.ShowStats(ShipSheet::RateShip(*object));
    // Other ships get their stats but no weapons; the sheet was cleared above, so none remain from
    // the ship before.
    if (ship.Phase == ShipPhase::Ready) {
        for (size_t bay = 0; bay < ship.Bay.size(); ++bay)
            Sheet.ShowBayWeapon(bay, LoadWeapon(ship.Bay[bay]));
    }

    // The battle takes its ship from these fields. When there is no object they keep their old
    // values, but HangarShownShip is then empty and Launch does nothing.
    app.PlayerShipName = mission.ShipNames[place];
    mission.DefaultWeapons = ship.Bay;
    mission.SelectedShip = index;
}

// Null for an index outside the mission's weapons.
const WeaponRecord* HangarPage::LoadWeapon(int32_t weaponIndex)
{
    const SKMission& mission = app.GetMission();
    if (weaponIndex < 0 || weaponIndex >= mission.Weapons.Count())
        return nullptr;

    WeaponRecord& weapon = mission.Weapons.At(weaponIndex);
    // The ammunition is written into the mission's own record, to which the returned pointer
    // leads. A missile gets the load of the record with its name; any other weapon gets 1 and
    // keeps its MaxAmmo.
    if (weapon.Kind == WeaponKind::Missile)
        weapon.Ammo = weapon.MaxAmmo = mission.FindRecordByName(weapon.Name)->Load;
    else
        weapon.Ammo = 1;
    return &weapon;
}

void HangarPage::Launch()
{
    if (HangarShownShip)
        GoTo(PAGE_LAUNCH);
}

// Returns to the page that leads here in the current mode; any mode other than replay and survival
// goes to the headquarters.
void HangarPage::GoBack()
{
    const GameMode mode = menu.GetGameMode();
    GoTo(mode == MODE_REPLAY ? PAGE_REPLAY : mode == MODE_SURVIVAL ? PAGE_FREEGAME : PAGE_HQ);
}

// Expects a row of at least 0. Treating rows past the end as Skipped spares the callers a separate
// test for an empty list.
HangarPage::ShipPhase HangarPage::PhaseOf(int32_t row) const
{
    return row < std::ssize(HangarShips) ? HangarShips[static_cast<size_t>(row)].Phase : ShipPhase::Skipped;
}

int32_t HangarPage::HighlightY() const
{
    return Rows.At(HangarHighlight).y - BarRise;
}

/*
 * Lets the player rebind the keys of a list of actions, toggle two settings and restore the
 * default keys. ControlsRow is the highlighted row; ControlsRedefineRow, while set, sends key
 * events to RedefineKey instead of the menu navigation. From the keyboard, releasing Enter on an
 * action starts the wait, the next bindable press is stored, and a release ends it. Highlight and
 * SetRedefineRow keep the bar, the labels and the lit button in step with that state. Most sprites
 * are made in the constructor, but two exist only between enter and leave.
 */
#include "frontend/pages/controls_page.h"

#include "engine/base/strings.h"
#include "frontend/game_app.h"
#include "frontend/widgets/hit_test.h"

namespace {

constexpr int32_t ButtonZ = 8;
constexpr int32_t ItemZ = 20;
constexpr int32_t FlashZ = 90;
constexpr int32_t BlinkTicks = 20;

// In the order of KeyRows, because one row number indexes both.
constexpr std::u16string_view ActionNames[KeyRows.size()] = {
    u"Up",    u"Down",        u"Left", u"Right",         u"Acceleration",
    u"Brake", u"Lock Target", u"Fire", u"Change Weapon", u"Hyperjump",
};

constexpr struct {
    GameKey key;
    std::u16string_view picture;
    std::string_view layoutStem;
} DeviceButtons[] = {
    {GameKey::Left, u"controls\\left_arr.spr", "controls_left"},
    {GameKey::Right, u"controls\\right_arr.spr", "controls_right"},
    {GameKey::Up, u"controls\\up_arr.spr", "controls_up"},
    {GameKey::Down, u"controls\\down_arr.spr", "controls_down"},
    {GameKey::Enter, u"controls\\enter.spr", "controls_lock"},
    {GameKey::Button5, u"controls\\butt_0.spr", "controls_hyper"},
    {GameKey::Button1, u"controls\\butt_1.spr", "controls_fire"},
    {GameKey::Button2, u"controls\\butt_2.spr", "controls_change"},
    {GameKey::Button3, u"controls\\butt_3.spr", "controls_acc"},
    {GameKey::Button4, u"controls\\butt_4.spr", "controls_brake"},
};

// Pointers to members, since the settings object is only reachable once the page is built;
// AddChecks turns them into addresses.
constexpr struct {
    std::u16string_view label;
    bool GameSettings::*setting;
} Switches[] = {{u"Inverse Controls", &GameSettings::ReverseControl}, {u"Auto Aiming", &GameSettings::AutoTarget}};

}  // namespace

ControlsPage::ControlsPage(SKMenuScreen& menu, const LayoutSection& layout)
    : MenuPage(menu, u"ui\\tit_controls.bmp"), KeyCodePosition(layout.GetPoint("controls_keycode")),
      ControlsSelection(ControlsLayer, layout.GetInt("controls_butt_y") - SmallTextBarRise,
                        layout.GetInt("controls_sel_dy"))
{
    AddDevice(layout);
    AddActions(layout);
    AddChecks(layout);
}

void ControlsPage::AddDevice(const LayoutSection& layout)
{
    devicePosition = layout.GetPoint("controls_device");
    FlashPosition = layout.GetPoint("controls_flash");
    for (const auto& button : DeviceButtons) {
        const Point position = layout.GetPoint(button.layoutStem);
        Buttons.push_back({button.key, AddPicture(ControlsLayer, button.picture, position, ButtonZ)});
    }
}

void ControlsPage::AddActions(const LayoutSection& layout)
{
    const RowLayout places = layout.GetRows("controls_butt");
    for (int32_t row = 0; row < std::ssize(ActionNames); ++row)
        Actions.Add(ControlsLayer, fonts.blue12, ActionNames[row], places.At(row), ItemZ, RowStagger * row);
}

void ControlsPage::AddChecks(const LayoutSection& layout)
{
    const RowLayout places = layout.GetRows("controls_check");
    // The labels start at a point of their own but borrow the step of the boxes, so the two
    // columns stay level.
    const RowLayout labelPlaces{layout.GetPoint("controls_check_text"), places.step};
    for (int32_t row = 0; row < std::ssize(Switches); ++row) {
        CSprite* picture = AddPicture(ControlsLayer, u"ui\\ui_check.spr", places.At(row), ItemZ);
        // The page keeps this address for its whole life, so app.Settings must not move.
        Checks.push_back({&(app.Settings.*Switches[row].setting), picture});
        CheckLabels.Add(ControlsLayer, fonts.blue12, Switches[row].label, labelPlaces.At(row), ItemZ, RowStagger * row);
    }
}

void ControlsPage::EnterControlsPage()
{
    device = AddPicture(ControlsLayer, u"controls\\controls_table.spr", devicePosition, 0);
    Flash = AddPicture(ControlsLayer, u"controls\\flash.spr", FlashPosition, FlashZ);
    Flash->AddFlags(ALPHA_LAYER);
    Flash->SetAlpha(0);

    // The stylus can leave the page while a row still waits, so an old wait is cleared here.
    // ControlsRow is kept, and the last highlighted row is still current on the next visit.
    SetRedefineRow(std::nullopt);
    Actions.Reset();
    CheckLabels.Reset();
    AddLayer(ControlsLayer);
    ShowKeyCode();
    for (const Check& check : Checks)
        check.picture->SetFrame(*check.setting);
}

void ControlsPage::LeaveControlsPage()
{
    RemoveLayers({&ControlsLayer});
    ControlsLayer.DeleteSprite(std::exchange(device, nullptr));
    ControlsLayer.DeleteSprite(std::exchange(Flash, nullptr));
}

void ControlsPage::ControlsPageTick()
{
    Actions.Tick();
    CheckLabels.Tick();
    ControlsSelection.Glide();
    // The bar blinks only after it has reached the waiting row. With 20 BlinkTicks the counter
    // runs from 0 to 39: the bar is shown below 20 and hidden from there on.
    if (ControlsRedefineRow && ControlsSelection.GetY() == ControlsSelection.GetTarget()) {
        ControlsBlink = (ControlsBlink + 1) % (2 * BlinkTicks);
        ControlsSelection.SetShown(ControlsBlink < BlinkTicks);
    }
    Flash->AddAlpha(-1);
}

// The wait begins with the release of Enter, since any release would end it.
void ControlsPage::ControlsPageKey(KeyEvent event, GameKey key, int32_t virtualKey)
{
    if (ControlsRedefineRow)
        RedefineKey(event, key, virtualKey);
    else if (event == KeyEvent::Down)
        OnPress(key);
    else if (key == GameKey::Enter && IsOnAction())
        SetRedefineRow(ControlsRow);
}

void ControlsPage::OnPress(GameKey key)
{
    if (IsBackKey(key)) {
        GoBack();
    } else if (key == GameKey::Button4) {
        Play(MenuSound::Cancel2);
        ResetKeys();
    } else if (key == GameKey::Enter) {
        Play(MenuSound::Select);
        // On an action, Enter only makes its sound here; the wait starts with the release.
        if (!IsOnAction())
            ToggleCheck();
    } else if (const int32_t step = RowStepOf(key)) {
        // The step runs over actions and checks as one list. On a wrap from one end to the other
        // the bar jumps instead of gliding.
        const bool wrapped = StepRow(ControlsRow, step, RowCount());
        Highlight(ControlsRow, wrapped);
        Play(MenuSound::Select);
    }
}

void ControlsPage::ControlsPageStylus(Point point)
{
    if (const std::optional<int32_t> row = Actions.FindRow(point.y))
        ActionTap(*row);
    // Checks are numbered on from the actions: after ten actions they are rows 10 and 11, and
    // CheckOf subtracts the ten again.
    for (int32_t row = Actions.Count(); row < RowCount(); ++row) {
        if (HitTestRow(*CheckOf(row).picture, point.y))
            ControlsCheckTap(row);
    }

    if (HitExitButton(point))
        GoBack();
    if (HitNextButton(point))
        ResetKeys();
}

void ControlsPage::ActionTap(int32_t row)
{
    // A second tap on the waiting row cancels the wait. An empty optional equals no row, so
    // without a wait the tap always goes on.
    if (row == ControlsRedefineRow) {
        SetRedefineRow(std::nullopt);
        return;
    }

    // RedefineKey binds to ControlsRow, not to ControlsRedefineRow, so both have to name the same
    // row.
    Highlight(row);
    SetRedefineRow(row);
    Play(MenuSound::Select);
}

void ControlsPage::ControlsCheckTap(int32_t row)
{
    // The wait must end before the highlight moves to a check, whose row number lies beyond
    // KeyRows.
    SetRedefineRow(std::nullopt);
    Highlight(row);
    ToggleCheck();
    Play(MenuSound::Select);
}

void ControlsPage::RedefineKey(KeyEvent event, GameKey key, int32_t virtualKey)
{
    if (event == KeyEvent::Up) {
        SetRedefineRow(std::nullopt);
        return;
    }

    Play(MenuSound::Select);
    // The first bindable press disarms the row, and further presses before the release change
    // nothing. A key that can't be bound leaves it armed.
    if (ControlsArmed && IsBindable(key)) {
        ControlsArmed = false;
        app.Keys.Bind(KeyRows[static_cast<size_t>(ControlsRow)], key, virtualKey);
        ShowKeyCode();
    }
}

void ControlsPage::Highlight(int32_t row, bool jump)
{
    // Set first, because IsOnAction and ShowKeyCode read it.
    ControlsRow = row;
    const int32_t y = IsOnAction() ? Actions[row].GetPosition().y - SmallTextBarRise : CheckOf(row).picture->GetY();
    ControlsSelection.HeadFor(y, jump);
    ShowKeyCode();
}

void ControlsPage::SetRedefineRow(std::optional<int32_t> row)
{
    ControlsRedefineRow = row;
    ControlsArmed = row.has_value();
    ControlsBlink = 0;
    // A wait may end in the hidden half of a blink, which would otherwise leave the bar invisible.
    ControlsSelection.SetShown(true);
    for (int32_t action = 0; action < Actions.Count(); ++action)
        ShowRowLabel(action, action == row ? fonts.yellow12 : fonts.blue12);
}

void ControlsPage::ShowKeyCode()
{
    // Stays empty on a check row; no button equals it then, and all of them get frame 0.
    std::optional<GameKey> lit;
    KeyCode.Hide();
    if (IsOnAction()) {
        const size_t slot = KeyRows[static_cast<size_t>(ControlsRow)].Slot;
        lit = app.Keys.KeyIsNormal[slot];
        KeyCode.Show(fonts.yellow12, StrToWStr("Key: " + std::to_string(app.Keys.KeyBindings[slot])), KeyCodePosition,
                     ItemZ);
    }
    for (const Button& button : Buttons)
        button.picture->SetFrame(button.key == lit);
}

void ControlsPage::ToggleCheck()
{
    const Check& check = CheckOf(ControlsRow);
    *check.setting = !*check.setting;
    check.picture->SetFrame(*check.setting);
}

void ControlsPage::ResetKeys()
{
    Flash->SetAlpha(OpaqueWeight);
    app.SetDefaultKeys();
    // Reset can be tapped during a wait, so that ends too.
    SetRedefineRow(std::nullopt);
    ShowKeyCode();
}

void ControlsPage::GoBack()
{
    // From now on OpenFirstPage chooses the page by game mode instead of opening this one.
    app.FirstRun = false;
    GoTo(PAGE_SETTINGS);
}

#include "frontend/pages/controls_page.h"

#include "engine/base/strings.h"
#include "frontend/game_app.h"
#include "frontend/widgets/hit_test.h"

namespace {
constexpr int32_t ButtonZ = 8;
constexpr int32_t ItemZ = 20;
constexpr int32_t FlashZ = 90;
constexpr int32_t BlinkTicks = 20;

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

constexpr struct {
    std::u16string_view label;
    bool GameSettings::*setting;
} Switches[] = {{u"Inverse Controls", &GameSettings::ReverseControl}, {u"Auto Aiming", &GameSettings::AutoTarget}};

}  // namespace

ControlsPage::ControlsPage(SKMenuScreen& menu, const LayoutSection& layout)
    : MenuPage(menu, u"ui\\tit_controls.bmp"), keyCodePosition(layout.GetPoint("controls_keycode")),
      selection(ControlsLayer, layout.GetInt("controls_butt_y") - SmallTextBarRise, layout.GetInt("controls_sel_dy"))
{
    AddDevice(layout);
    AddActions(layout);
    AddChecks(layout);
}

void ControlsPage::AddDevice(const LayoutSection& layout)
{
    devicePosition = layout.GetPoint("controls_device");
    flashPosition = layout.GetPoint("controls_flash");
    for (const auto& button : DeviceButtons) {
        const Point position = layout.GetPoint(button.layoutStem);
        buttons.push_back({button.key, AddPicture(ControlsLayer, button.picture, position, ButtonZ)});
    }
}

void ControlsPage::AddActions(const LayoutSection& layout)
{
    Point position = layout.GetPoint("controls_butt");
    for (const std::u16string_view name : ActionNames) {
        actions.Add(ControlsLayer, fonts.blue12, name, position, ItemZ, RowStagger * actions.Count());
        position.y += layout.GetInt("controls_butt_dy");
    }
}

void ControlsPage::AddChecks(const LayoutSection& layout)
{
    Point check = layout.GetPoint("controls_check");
    Point label = layout.GetPoint("controls_check_text");
    const int32_t step = layout.GetInt("controls_check_dy");
    for (const auto& item : Switches) {
        checks.push_back({&(app.Settings.*item.setting), AddPicture(ControlsLayer, u"ui\\ui_check.spr", check, ItemZ)});
        checkLabels.Add(ControlsLayer, fonts.blue12, item.label, label, ItemZ, RowStagger * checkLabels.Count());
        check.y += step;
        label.y += step;
    }
}

void ControlsPage::Enter()
{
    device = AddPicture(ControlsLayer, u"controls\\controls_table.spr", devicePosition, 0);
    flash = AddPicture(ControlsLayer, u"controls\\flash.spr", flashPosition, FlashZ);
    flash->AddFlags(ALPHA_LAYER);
    flash->SetAlpha(0);

    SetWaiting(false);
    actions.Reset();
    checkLabels.Reset();
    AddLayer(ControlsLayer);
    ShowKeyCode();
    for (const Check& check : checks)
        check.picture->SetFrame(*check.setting);
}

void ControlsPage::Leave()
{
    RemoveLayers({&ControlsLayer});
    ControlsLayer.DeleteSprite(std::exchange(device, nullptr));
    ControlsLayer.DeleteSprite(std::exchange(flash, nullptr));
}

void ControlsPage::Tick()
{
    actions.Tick();
    checkLabels.Tick();
    selection.Glide();
    if (waiting && selection.GetY() == selection.GetTarget()) {
        ControlsBlink = (ControlsBlink + 1) % (2 * BlinkTicks);
        selection.SetShown(ControlsBlink < BlinkTicks);
    }
    flash->AddAlpha(-1);
}

// The wait begins with the release of Enter, since any release would end it.
void ControlsPage::OnKey(KeyEvent event, GameKey key, int32_t virtualKey)
{
    if (waiting)
        RedefineKey(event, key, virtualKey);
    else if (event == KeyEvent::Down)
        OnPress(key);
    else if (key == GameKey::Enter && IsOnAction())
        SetWaiting(true);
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
        if (!IsOnAction())
            ToggleCheck();
    } else if (const int32_t step = RowStepOf(key)) {
        const bool wrapped = StepRow(ControlsRow, step, RowCount());
        Highlight(ControlsRow, wrapped);
        Play(MenuSound::Select);
    }
}

void ControlsPage::OnTap(Point point)
{
    if (const std::optional<int32_t> row = actions.FindRow(point.y)) {
        const bool wasWaiting = waiting && row == ControlsRow;
        Highlight(*row);
        SetWaiting(!wasWaiting);
        if (waiting)
            Play(MenuSound::Select);
    }

    for (int32_t row = actions.Count(); row < RowCount(); ++row) {
        if (HitTestRow(*CheckOf(row).picture, point.y)) {
            SetWaiting(false);
            Highlight(row);
            ToggleCheck();
            Play(MenuSound::Select);
        }
    }

    if (HitExitButton(point))
        GoBack();
    if (HitNextButton(point))
        ResetKeys();
}

void ControlsPage::RedefineKey(KeyEvent event, GameKey key, int32_t virtualKey)
{
    if (event == KeyEvent::Up) {
        SetWaiting(false);
        return;
    }

    Play(MenuSound::Select);
    if (ControlsArmed && IsBindable(key)) {
        ControlsArmed = false;
        app.Keys.Bind(KeyRows[static_cast<size_t>(ControlsRow)], key, virtualKey);
        ShowKeyCode();
    }
}

void ControlsPage::Highlight(int32_t row, bool jump)
{
    ControlsRow = row;
    selection.HeadFor(IsOnAction() ? actions[row].GetPosition().y - SmallTextBarRise : CheckOf(row).picture->GetY(),
                      jump);
    ShowKeyCode();
}

void ControlsPage::SetWaiting(bool wait)
{
    waiting = ControlsArmed = wait;
    ControlsBlink = 0;
    selection.SetShown(true);
    for (int32_t row = 0; row < actions.Count(); ++row)
        actions[row].SetFont(wait && row == ControlsRow ? fonts.yellow12 : fonts.blue12);
}

void ControlsPage::ShowKeyCode()
{
    std::optional<GameKey> lit;
    keyCode.Hide();
    if (IsOnAction()) {
        const size_t slot = KeyRows[static_cast<size_t>(ControlsRow)].Slot;
        lit = app.Keys.KeyIsNormal[slot];
        keyCode.Show(fonts.yellow12, StrToWStr("Key: " + std::to_string(app.Keys.KeyBindings[slot])), keyCodePosition,
                     ItemZ);
    }
    for (const Button& button : buttons)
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
    flash->SetAlpha(OpaqueWeight);
    app.SetDefaultKeys();
    SetWaiting(false);
    ShowKeyCode();
}

void ControlsPage::GoBack()
{
    app.FirstRun = false;
    GoTo(PageId::Settings);
}

/*
 * Runs two steps on one layer, typing a name and then choosing a difficulty. Whether Keyboard
 * holds a value decides the step, and input and ticks are routed by it. PressKey edits the name,
 * whether the key came from Enter or from a tap. AcceptName then drops the keyboard and fills
 * Options, which the difficulty methods dereference; nothing leads back to the name.
 */
#include "frontend/pages/new_pilot_dialog.h"

#include "engine/base/strings.h"
#include "frontend/widgets/hit_test.h"
#include "frontend/widgets/layout_section.h"
#include "frontend/widgets/menu_fonts.h"
#include "frontend/widgets/menu_sound.h"

namespace {

// Limits what is typed, not the fallback given to AcceptName.
constexpr size_t MaxTypedLength = 7;
constexpr auto OptionCount = static_cast<int32_t>(NewPilotDialog::DifficultyNames.size());

constexpr int32_t ItemZ = 10;
constexpr int32_t NameZ = 20;

}  // namespace

NewPilotDialog::NewPilotDialog(const LayoutSection& layout, const MenuFonts& fonts, CSoundManager& sound)
    : Layout(layout), Fonts(fonts), Sound(sound),
      Highlight(PilotDialogLayer, Layout.GetInt("pilot_edit_y"), Layout.GetInt("pilot_level_sel_dy"), ItemZ),
      Cursor(AddPicture(PilotDialogLayer, u"ui\\cursor.spr", {}, NameZ))
{
    Cursor->PlayAnimation("blink");
    AddText(PilotDialogLayer, Fonts.blue12, u"Name:", {Layout.GetInt("pilot_butt_x"), Layout.GetInt("pilot_keyb_y")},
            NameZ);
    Keyboard.emplace(PilotDialogLayer, Layout);
    ShowTypedName();
}

void NewPilotDialog::OnPress(GameKey key)
{
    if (Keyboard)
        KeyboardKey(key);
    else
        DifficultyKey(key);
}

void NewPilotDialog::OnTap(Point point)
{
    if (Keyboard)
        PressKeyAt(point);
    else
        DifficultyTap(point);
}

void NewPilotDialog::Tick()
{
    if (Keyboard)
        Cursor->Animate();
    else
        Highlight.Glide();
}

void NewPilotDialog::AcceptName(std::string_view fallback)
{
    if (PilotTypedName.empty()) {
        PilotTypedName = fallback;
        ShowTypedName();
    }
    OpenDifficultyDialog();
}

void NewPilotDialog::KeyboardKey(GameKey key)
{
    PlayMenuSound(Sound, MenuSound::Select);
    if (key == GameKey::Enter)
        PressKey(Keyboard->GetSelectedKey());
    else
        Keyboard->MoveSelection(key);
}

void NewPilotDialog::PressKeyAt(Point point)
{
    if (const std::optional<char> key = Keyboard->FindKeyAt(point))
        PressKey(*key);
}

void NewPilotDialog::PressKey(char key)
{
    // With seven letters typed a further letter is dropped, while DeleteKey still works. On an
    // empty name DeleteKey is dropped, since pop_back needs a character. A dropped key leaves the
    // marker alone too.
    if (key == NameKeyboard::DeleteKey ? PilotTypedName.empty() : PilotTypedName.size() >= MaxTypedLength)
        return;

    if (key == NameKeyboard::DeleteKey)
        PilotTypedName.pop_back();
    else
        PilotTypedName += key;
    ShowTypedName();
    // For a tap this brings the marker to the tapped key; after Enter it is there already.
    Keyboard->Select(key);
}

void NewPilotDialog::ShowTypedName()
{
    const Point start = Layout.GetPoint("pilot_keyb");
    const CSprite& name = NameText.Show(Fonts.yellow16, StrToWStr(PilotTypedName), start, NameZ);
    // The width of the rendered text, not the number of letters, places the cursor at the end of
    // the name.
    Cursor->SetPosition(start.x + name.GetWidth(), start.y + Layout.GetInt("pilot_edit_height"));
}

void NewPilotDialog::OpenDifficultyDialog()
{
    // Destroying the keyboard takes its sprites off the layer and turns later input over to the
    // difficulty step.
    Keyboard.reset();
    Cursor->SetVisible(false);

    AddPicture(PilotDialogLayer, u"ui\\levelback.spr", Layout.GetPoint("pilot_levelback"), 0);
    AddText(PilotDialogLayer, Fonts.blue12, u"Difficulty:",
            {Layout.GetInt("pilot_butt_x"), Layout.GetInt("pilot_level_diff_y")}, ItemZ);

    Point position{Layout.GetInt("pilot_edit_x"), Layout.GetInt("pilot_level_y")};
    for (size_t option = 0; option < Options.size(); ++option) {
        Options[option] = AddText(PilotDialogLayer, Fonts.yellow16, DifficultyNames[option], position, ItemZ);
        position.y += Layout.GetInt("pilot_level_dy");
    }
    // Has to follow the loop, as it reads the height of an entry in Options.
    ChooseDifficulty(0);
}

void NewPilotDialog::DifficultyKey(GameKey key)
{
    if (const int32_t step = RowStepOf(key)) {
        PlayMenuSound(Sound, MenuSound::Select);
        StepRow(PilotDifficultyChoice, step, OptionCount);
        ChooseDifficulty(PilotDifficultyChoice);
    }
}

void NewPilotDialog::DifficultyTap(Point point)
{
    for (int32_t option = 0; option < OptionCount; ++option) {
        // Just the height of the tap is tested, so a tap beside the name chooses it as well.
        if (HitTestRow(*Options[static_cast<size_t>(option)], point.y))
            ChooseDifficulty(option);
    }
}

void NewPilotDialog::ChooseDifficulty(int32_t option)
{
    // GetDifficulty casts this index to Difficulty, so DifficultyNames must keep the order of that
    // enum. The bar gets its target here and glides to it in Tick.
    PilotDifficultyChoice = option;
    Highlight.SetTarget(Options[static_cast<size_t>(option)]->GetY() - BarRise);
}

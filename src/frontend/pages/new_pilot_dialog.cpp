#include "frontend/pages/new_pilot_dialog.h"

#include "engine/base/strings.h"
#include "frontend/widgets/hit_test.h"
#include "frontend/widgets/layout_section.h"
#include "frontend/widgets/menu_fonts.h"
#include "frontend/widgets/menu_sound.h"

namespace {

constexpr size_t MaxTypedLength = 7;
constexpr auto OptionCount = static_cast<int32_t>(NewPilotDialog::DifficultyNames.size());

constexpr int32_t ItemZ = 10;
constexpr int32_t NameZ = 20;

}  // namespace

NewPilotDialog::NewPilotDialog(const LayoutSection& layout, const MenuFonts& fonts, CSoundManager& sound)
    : layout(layout), fonts(fonts), sound(sound),
      highlight(PilotDialogLayer, layout.GetInt("pilot_edit_y"), layout.GetInt("pilot_level_sel_dy"), ItemZ),
      cursor(AddPicture(PilotDialogLayer, u"ui\\cursor.spr", {}, NameZ))
{
    cursor->PlayAnimation("blink");
    AddText(PilotDialogLayer, fonts.blue12, u"Name:", {layout.GetInt("pilot_butt_x"), layout.GetInt("pilot_keyb_y")},
            NameZ);
    keyboard.emplace(PilotDialogLayer, layout);
    ShowTypedName();
}

void NewPilotDialog::OnPress(GameKey key)
{
    if (keyboard) {
        PlayMenuSound(sound, MenuSound::Select);
        if (key == GameKey::Enter)
            PressKey(keyboard->GetSelectedKey());
        else
            keyboard->MoveSelection(key);
    } else if (const int32_t step = RowStepOf(key)) {
        PlayMenuSound(sound, MenuSound::Select);
        StepRow(PilotDifficultyChoice, step, OptionCount);
        ChooseDifficulty(PilotDifficultyChoice);
    }
}

void NewPilotDialog::OnTap(Point point)
{
    if (keyboard) {
        if (const std::optional<char> key = keyboard->FindKeyAt(point))
            PressKey(*key);
        return;
    }

    for (int32_t option = 0; option < OptionCount; ++option) {
        if (HitTestRow(*options[static_cast<size_t>(option)], point.y))
            ChooseDifficulty(option);
    }
}

void NewPilotDialog::Tick()
{
    if (keyboard)
        cursor->Animate();
    else
        highlight.Glide();
}

void NewPilotDialog::AcceptName(std::string_view fallback)
{
    if (PilotTypedName.empty()) {
        PilotTypedName = fallback;
        ShowTypedName();
    }
    OpenDifficultyDialog();
}

void NewPilotDialog::PressKey(char key)
{
    if (key == NameKeyboard::DeleteKey ? PilotTypedName.empty() : PilotTypedName.size() >= MaxTypedLength)
        return;

    if (key == NameKeyboard::DeleteKey)
        PilotTypedName.pop_back();
    else
        PilotTypedName += key;
    ShowTypedName();
    keyboard->Select(key);
}

void NewPilotDialog::ShowTypedName()
{
    const Point start = layout.GetPoint("pilot_keyb");
    const CSprite& name = nameText.Show(fonts.yellow16, StrToWStr(PilotTypedName), start, NameZ);
    cursor->SetPosition(start.x + name.GetWidth(), start.y + layout.GetInt("pilot_edit_height"));
}

void NewPilotDialog::OpenDifficultyDialog()
{
    keyboard.reset();
    cursor->SetVisible(false);

    AddPicture(PilotDialogLayer, u"ui\\levelback.spr", layout.GetPoint("pilot_levelback"), 0);
    AddText(PilotDialogLayer, fonts.blue12, u"Difficulty:",
            {layout.GetInt("pilot_butt_x"), layout.GetInt("pilot_level_diff_y")}, ItemZ);

    Point position{layout.GetInt("pilot_edit_x"), layout.GetInt("pilot_level_y")};
    for (size_t option = 0; option < options.size(); ++option) {
        options[option] = AddText(PilotDialogLayer, fonts.yellow16, DifficultyNames[option], position, ItemZ);
        position.y += layout.GetInt("pilot_level_dy");
    }
    ChooseDifficulty(0);
}

void NewPilotDialog::ChooseDifficulty(int32_t option)
{
    PilotDifficultyChoice = option;
    highlight.SetTarget(options[static_cast<size_t>(option)]->GetY() - BarRise);
}

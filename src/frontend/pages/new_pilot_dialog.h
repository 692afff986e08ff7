#pragma once

#include "engine/graphics/sprite_layer.h"
#include "frontend/pages/name_keyboard.h"
#include "frontend/widgets/selection_bar.h"
#include "frontend/widgets/text_sprite.h"
#include "game/difficulty.h"

#include <array>
#include <optional>
#include <string>

class CSoundManager;
struct MenuFonts;

// Asks first for a new pilot's name and then for the difficulty. The pilot page makes one for each new pilot, and keeps
// the two buttons that accept and cancel to itself.
class NewPilotDialog : public Pooled {
public:
    static constexpr std::array<std::u16string_view, 3> DifficultyNames{u"Easy", u"Normal", u"Hard"};

    // The layout must outlive the dialog.
    NewPilotDialog(const LayoutSection& layout, const MenuFonts& fonts, CSoundManager& sound);

    CSpriteLayer& GetLayer() { return PilotDialogLayer; }

    void OnPress(GameKey key);
    void OnTap(Point point);
    void Tick();

    bool IsAskingName() const { return Keyboard.has_value(); }
    // Goes on to the difficulty. An empty name becomes the fallback.
    void AcceptName(std::string_view fallback);

    const std::string& GetName() const { return PilotTypedName; }
    Difficulty GetDifficulty() const { return static_cast<Difficulty>(PilotDifficultyChoice); }

private:
    void KeyboardKey(GameKey key);
    void PressKeyAt(Point point);
    void PressKey(char key);
    void ShowTypedName();

    void OpenDifficultyDialog();
    void DifficultyKey(GameKey key);
    void DifficultyTap(Point point);
    void ChooseDifficulty(int32_t option);

    const LayoutSection& Layout;
    const MenuFonts& Fonts;
    CSoundManager& Sound;

    CSpriteLayer PilotDialogLayer;
    SelectionBar Highlight;
    TextSprite NameText{PilotDialogLayer};
    std::optional<NameKeyboard> Keyboard;
    CSprite* Cursor;
    std::array<CSprite*, DifficultyNames.size()> Options{};  // null while the name is asked for

    std::string PilotTypedName;
    int32_t PilotDifficultyChoice = 0;
};

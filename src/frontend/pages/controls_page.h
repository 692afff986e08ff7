#pragma once

#include "engine/graphics/sprite_layer.h"
#include "frontend/pages/menu_page.h"
#include "frontend/widgets/layout_section.h"
#include "frontend/widgets/selection_bar.h"
#include "frontend/widgets/type_label.h"

#include <optional>
#include <vector>

// The ten actions of a flight, each with its button lit on a picture of the device, and two checks below them. A row
// that waits for its new key takes every key for itself, until one is released.
class ControlsPage final : public MenuPage {
public:
    explicit ControlsPage(SKMenuScreen& menu, const LayoutSection& layout = LayoutSection("CONTROLS"));

    void EnterControlsPage();
    void LeaveControlsPage();
    void ControlsPageTick();
    void ControlsPageKey(KeyEvent event, GameKey key, int32_t virtualKey);
    void ControlsPageStylus(Point point);

private:
    struct Button {
        GameKey key;
        CSprite* picture;
    };

    struct Check {
        bool* setting;
        CSprite* picture;
    };

    void AddDevice(const LayoutSection& layout);
    void AddActions(const LayoutSection& layout);
    void AddChecks(const LayoutSection& layout);

    void OnPress(GameKey key);
    void ActionTap(int32_t row);
    void ControlsCheckTap(int32_t row);
    void RedefineKey(KeyEvent event, GameKey key, int32_t virtualKey);

    void Highlight(int32_t row, bool jump = false);
    void SetRedefineRow(std::optional<int32_t> row);
    void ShowRowLabel(int32_t row, const CFont& font) { Actions[row].SetFont(font); }
    void ShowKeyCode();
    void ToggleCheck();
    void ResetKeys();
    void GoBack();

    bool IsOnAction() const { return ControlsRow < Actions.Count(); }
    int32_t RowCount() const { return Actions.Count() + CheckLabels.Count(); }
    const Check& CheckOf(int32_t row) const { return Checks[static_cast<size_t>(row - Actions.Count())]; }

    Point KeyCodePosition;

    CSpriteLayer ControlsLayer;
    SelectionBar ControlsSelection;
    LabelList Actions;
    LabelList CheckLabels;
    std::vector<Button> Buttons;
    std::vector<Check> Checks;
    Point devicePosition;
    Point FlashPosition;
    CSprite* device = nullptr;  // these two are large, and exist only while the page is entered
    CSprite* Flash = nullptr;
    TextSprite KeyCode{ControlsLayer};

    int32_t ControlsRow = 0;                     // the actions, then the checks
    std::optional<int32_t> ControlsRedefineRow;  // the action that waits for its key
    bool ControlsArmed = false;                  // and has not had it yet
    int32_t ControlsBlink = 0;
};

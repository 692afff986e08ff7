#pragma once

#include "engine/graphics/sprite_layer.h"
#include "frontend/pages/menu_page.h"
#include "frontend/pages/new_pilot_dialog.h"
#include "frontend/widgets/layout_section.h"
#include "frontend/widgets/selection_bar.h"
#include "frontend/widgets/type_label.h"

#include <array>
#include <memory>

// The four pilots, and the career of the one on the chosen row, who is the application's current pilot from that moment
// on. A new pilot takes the place of the chosen one. Leaving the page saves the settings.
class PilotPage final : public MenuPage {
public:
    explicit PilotPage(SKMenuScreen& menu);

    void EnterPilotPage();
    void LeavePilotPage();
    void PilotPageTick();
    void PilotPageKey(GameKey key);
    void PilotPageStylus(Point point);

private:
    static constexpr int32_t RowCount = 4;

    // The columns beside a pilot's name.
    struct Columns {
        CSprite* mission = nullptr;
        CSprite* difficulty = nullptr;
    };

    void ListKey(GameKey key);
    void ListTap(Point point);

    void ShowPilotRows();
    void ShowPilotRow(int32_t row);
    void ShowColumns(int32_t row, std::u16string_view difficulty);
    void ShowPilotStatistics();
    void SelectPilot();

    void OpenKeyboard();
    void CloseDialogStep(bool accept);
    void CloseKeyboard(bool accept);
    void CloseDifficultyDialog(bool accept);
    void RemoveDialog();
    void StorePilot();

    int32_t HighlightY() const;

    LayoutSection Layout{"PILOT"};
    RowLayout Rows;

    CSpriteLayer PilotPageLayer;
    CSpriteLayer PilotRowsLayer;
    CSpriteLayer PilotStatsLayer;
    SelectionBar PilotSelection;
    LabelList Captions;
    LabelList Names;
    std::array<Columns, RowCount> RowColumns;
    std::unique_ptr<NewPilotDialog> Dialog;  // null while the list has the input
};

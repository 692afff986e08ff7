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

    void Enter() override;
    void Leave() override;
    void Tick() override;

private:
    static constexpr int32_t RowCount = 4;

    // The columns beside a pilot's name.
    struct Row {
        CSprite* mission = nullptr;
        CSprite* difficulty = nullptr;
    };

    void OnPress(GameKey key) override;
    void OnTap(Point point) override;
    void ListKey(GameKey key);
    void ListTap(Point point);

    void ShowPilotRows();
    void ShowColumns(int32_t row, std::u16string_view difficulty);
    void ShowPilotStatistics();
    void SelectPilot();
    void SaveAndGoBack();

    void OpenDialog();
    void AcceptDialog();
    void CancelDialog();
    void CloseDialog();
    void StorePilot();

    int32_t RowY(int32_t row) const { return firstRow.y + row * rowStep; }

    LayoutSection layout{"PILOT"};
    Point firstRow;
    int32_t rowStep;

    CSpriteLayer PilotPageLayer;
    CSpriteLayer PilotRowsLayer;
    CSpriteLayer PilotStatsLayer;
    SelectionBar selection;
    LabelList captions;
    LabelList names;
    std::array<Row, RowCount> rows;
    std::unique_ptr<NewPilotDialog> dialog;  // null while the list has the input
};

#pragma once

#include "engine/graphics/sprite_layer.h"
#include "frontend/pages/menu_page.h"
#include "frontend/widgets/layout_section.h"
#include "frontend/widgets/row_menu.h"

// The choice between replaying a mission and the survival game, with a typed text about the highlighted one.
class FreeGamePage final : public MenuPage {
public:
    explicit FreeGamePage(SKMenuScreen& menu, const LayoutSection& layout = LayoutSection("FREEGAME"));

    void EnterFreeGamePage();
    void LeaveFreeGamePage();
    void FreeGamePageTick();
    void FreeGamePageKey(GameKey key);
    void FreeGamePageStylus(Point point);

private:
    void ShowDescription();
    void OpenFreeGameItem();
    void SetUpSurvival();

    Rect RandomTextArea;
    CSpriteLayer FreeGameLayer;
    RowMenu FreeGameRows;
    LabelList FreeGameDescLabels;
};

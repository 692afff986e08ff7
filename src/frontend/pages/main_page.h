#pragma once

#include "engine/graphics/sprite_layer.h"
#include "frontend/pages/menu_page.h"
#include "frontend/widgets/layout_section.h"
#include "frontend/widgets/row_menu.h"

#include <vector>

// The main menu: six rows that each lead to a page, and a line about the highlighted one. The way back is the exit.
class MainPage final : public MenuPage {
public:
    explicit MainPage(SKMenuScreen& menu, const LayoutSection& layout = LayoutSection("MAIN"));

    void EnterMainPage();
    void LeaveMainPage();
    void MainPageTick();
    void MainPageKey(GameKey key);
    void MainPageStylus(Point point);

private:
    void ShowMainItem();
    void OpenMainItem();

    Rect RandomTextArea;
    CSpriteLayer MainLayer;
    RowMenu MainRows;
    std::vector<CSprite*> MainDescriptions;
};

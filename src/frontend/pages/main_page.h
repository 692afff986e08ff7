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

    void Tick() override;

private:
    void Enter() override;
    void Leave() override;
    void OnPress(GameKey key) override;
    void OnTap(Point point) override;

    void ShowMainItem();
    void OpenMainItem();

    Rect RandomTextArea;
    CSpriteLayer MainLayer;
    RowMenu MainRows;
    std::vector<CSprite*> MainDescriptions;
};

/*
 * Declares a page that the page table runs: enter first, then ticks and input, leave last.
 */
#pragma once

#include "engine/graphics/sprite_layer.h"
#include "frontend/pages/menu_page.h"
#include "frontend/widgets/layout_section.h"

// The credits: one picture, loaded for each visit, that fades in.
class CreditsPage final : public MenuPage {
public:
    explicit CreditsPage(SKMenuScreen& menu, const LayoutSection& layout = LayoutSection("CREDITS"));

    void EnterCreditsPage();
    void LeaveCreditsPage();
    void CreditsPageTick();
    // Without an event parameter, this is called for presses only.
    void CreditsPageKey(GameKey key);
    void CreditsPageStylus(Point point);

private:
    Point CreditsPosition;
    Rect RandomTextArea;
    CSpriteLayer CreditsLayer;
    // Null between visits; the tick relies on it.
    CSprite* CreditsSprite = nullptr;
};

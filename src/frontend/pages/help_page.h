#pragma once

#include "engine/graphics/sprite_layer.h"
#include "engine/ui/ui_page_set.h"
#include "frontend/pages/menu_page.h"

// The help: a set of UI pages, loaded for each visit, each of which unrolls from the top. Keys act when they are
// released and links when the stylus is lifted. Only the first of the pages leads back to the main menu.
class HelpPage final : public MenuPage {
public:
    using MenuPage::MenuPage;

    void EnterHelpPage();
    void LeaveHelpPage();
    void HelpPageTick();
    void HelpPageKey(KeyEvent event, GameKey key, int32_t virtualKey);
    void HelpPageStylus(StylusEvent event, Point point);

private:
    bool GoBack();
    void SendKey(GameKey key);
    void SendFocusEvent(const UIEvent& event);
    void UnrollPage();
    bool IsOnFirstPage() const { return HelpPages->GetCurrentIndex() == 0; }

    CSpriteLayer HelpLayer;
    std::unique_ptr<CUIPageSet> HelpPages;
};

#pragma once

#include "engine/graphics/sprite_layer.h"
#include "engine/ui/ui_page_set.h"

#include <optional>
#include <string>

// A set of pages laid over the battle, in a layer of its own: the pause menu, or the result pages.
class BattleMenu : public Pooled {
public:
    // It begins closed. A missing file is fatal.
    BattleMenu(CLayerGroup& group, std::u16string_view fileName, int32_t z);

    // The current page's pictures are in memory only between these two.
    void Open();
    void Close();

    // Both give the link that the input has activated, and then leave the drawing to the caller.
    std::optional<std::u16string> OnKey(GameKey key);
    std::optional<std::u16string> OnStylus(StylusEvent event, Point point);

    CUIPageSet& GetPages() { return Pages; }

private:
    void DrawWithFirstFocused();
    void MoveFocus(const UIEvent& event);

    CSpriteLayer Layer;
    CUIPageSet Pages;
};

/*
 * Translates keys and stylus events for a set of pages drawn in a layer of its own, and returns
 * the link that an input activates. Changes of focus are redrawn at once.
 */
#include "game/battle/battle_menu.h"

#include "engine/graphics/layer_group.h"

// Pages is built on Layer, which must therefore stay declared before it.
BattleMenu::BattleMenu(CLayerGroup& group, std::u16string_view fileName, int32_t z) : Pages(Layer)
{
    group.AddLayerFull(Layer, z);
    Pages.Load(fileName);
}

void BattleMenu::Open()
{
    Pages.Activate();
    DrawWithFirstFocused();
}

void BattleMenu::Close()
{
    Layer.Clear();
    Pages.Deactivate();
}

void BattleMenu::DrawWithFirstFocused()
{
    Pages.ResetFocus();
    Pages.Draw();
}

std::optional<std::u16string> BattleMenu::OnKey(GameKey key)
{
    const UIResponse response = Pages.HandleInput(UIEvent::Key(key));
    if (response.result == UI_RESULT_LINK)
        return response.link;

    // An ignored key does nothing while some item has the focus; otherwise it puts the focus on
    // the first.
    if (response.result != UI_RESULT_IGNORED)
        Pages.Draw();
    else if (!Pages.HasFocus())
        DrawWithFirstFocused();
    return std::nullopt;
}

std::optional<std::u16string> BattleMenu::OnStylus(StylusEvent event, Point point)
{
    // Pressing and moving only shift the focus. The choice is made where the stylus comes up.
    if (event != StylusEvent::Up) {
        MoveFocus(UIEvent::Hover(point.x, point.y));
        return std::nullopt;
    }

    MoveFocus(UIEvent::Release());
    const UIResponse response = Pages.HandleInput(UIEvent::Tap(point.x, point.y));
    if (response.result == UI_RESULT_LINK)
        return response.link;
    Pages.Draw();
    return std::nullopt;
}

void BattleMenu::MoveFocus(const UIEvent& event)
{
    if (Pages.HandleInput(event).result == UI_RESULT_FOCUS_MOVED)
        Pages.Draw();
}

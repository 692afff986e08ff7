/*
 * Places an element on its page's layer. Layout turns the setup and the measured size into the box
 * and advances the running y that successive elements share, so the order of painting decides
 * where automatic ones land.
 */
#include "engine/ui/ui_element.h"

#include "engine/graphics/sprite_layer.h"

#include <utility>

CUIElement::CUIElement(CUIPage& page, UIKind kind, UIElementSetup setup, std::optional<std::u16string> link)
    : page(page), kind(kind), setup(std::move(setup)), link(std::move(link))
{}

void CUIElement::Layout(const CSpriteLayer& layer, int32_t width, int32_t height, int32_t& runningY)
{
    int32_t top = setup.Y;
    // Automatic is -1 and has to be tested before the negative values: -20 on a layer 240 high
    // gives 220.
    if (setup.Y == UIElementSetup::Automatic)
        top = runningY + LineMargin;
    else if (setup.Y < 0)
        top += layer.GetHeight();

    box = Rect::FromSize(LeftEdge(layer.GetWidth(), width), top, width, height);
    // An element with a Y of its own advances the running y as well.
    if (!setup.noHeight)
        runningY += LineMargin + height + LineMargin;
}

int32_t CUIElement::LeftEdge(int32_t layerWidth, int32_t width) const
{
    const bool automatic = setup.X == UIElementSetup::Automatic;
    if (!automatic && setup.X < 0)
        return layerWidth + setup.X;

    switch (setup.align) {
    // The shift rounds down even if the element is wider than the layer: a difference of -5 gives
    // -3, where a division would give -2.
    case UIAlign::Center: return automatic ? (layerWidth - width) >> 1 : setup.X - width / 2;
    case UIAlign::Right: return (automatic ? layerWidth - SideMargin : setup.X) - width;
    default: return automatic ? SideMargin : setup.X;
    }
}

void CUIElement::PaintSprite(CSpriteLayer& layer, std::unique_ptr<CSprite> sprite, int32_t& runningY)
{
    Layout(layer, sprite->GetWidth(), sprite->GetHeight(), runningY);
    layer.AddSprite(std::move(sprite), box.left, box.top, setup.Z);
}

UIResponse CUIElement::OfferFocus(const UIEvent& event)
{
    return {event.code == UI_EVENT_QUERY_FOCUS ? UI_RESULT_HANDLED : UI_RESULT_IGNORED};
}

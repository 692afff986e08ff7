/*
 * Paints and answers for the elements that only show something or lead to a link. Each Paint
 * starts from runningY, the height reached so far on the page, and gives PaintSprite a new sprite;
 * CUIEmpty draws nothing and moves runningY itself. In the elements that can have a link, events
 * they have no use for go to OfferFocus, through which the page learns whether they take the
 * focus.
 */
#include "engine/ui/ui_plain_elements.h"

#include "engine/graphics/sprite_layer.h"

namespace {

constexpr int32_t DisabledFrame = 2;
constexpr int32_t TextEdgeGap = 4;

TextAlign TextAlignOf(UIAlign align)
{
    switch (align) {
    case UIAlign::Center: return TextAlign::Centered;
    case UIAlign::Justify: return TextAlign::Justified;
    default: return TextAlign::Left;
    }
}

}  // namespace

CUIEmpty::CUIEmpty(CUIPage& page, UIElementSetup setup, std::u16string link)
    : CUIElement(page, UIKind::Empty, std::move(setup), std::move(link))
{}

void CUIEmpty::Paint(CSpriteLayer& /*layer*/, int32_t& runningY)
{
    // The box must be set although nothing is drawn, since the page tests taps against it. With
    // noHeight, the next element can start at the same height and lie over this area.
    box = Rect::FromSize(setup.X, runningY, setup.WIDTH, setup.HEIGHT);
    if (!setup.noHeight)
        runningY += setup.HEIGHT;
}

UIResponse CUIEmpty::HandleEvent(const UIEvent& event)
{
    // Only a tap follows the link; Enter does not, unlike in CUIButton.
    return event.code == UI_EVENT_TAP ? FollowLink() : OfferFocus(event);
}

CUIBitmap::CUIBitmap(CUIPage& page, UIElementSetup setup, Source source, std::optional<std::u16string> link)
    : CUIElement(page, UIKind::Bitmap, std::move(setup), std::move(link)), source(std::move(source))
{}

void CUIBitmap::Load()
{
    if (!source.imageName.empty()) {
        sprite = std::make_unique<CSprite>();
        sprite->LoadBitmap(source.imageName);
    } else if (!source.sprName.empty()) {
        sprite = std::make_unique<CSprite>(source.sprName);
    }
}

void CUIBitmap::Paint(CSpriteLayer& layer, int32_t& runningY)
{
    if (!sprite)
        return;

    // CUIPageSet::Draw deletes the layer's sprites each time, so the layer gets a copy and the
    // loaded sprite stays here.
    auto copy = std::make_unique<CSprite>(*sprite);
    copy->SetFrame(FrameToShow());
    PaintSprite(layer, std::move(copy), runningY);
}

int32_t CUIBitmap::FrameToShow() const
{
    // The order decides: being disabled goes before the variable, and the variable before the
    // focus.
    if (!enabled)
        return DisabledFrame;
    if (source.phase)
        return *source.phase;
    return focused ? 1 : 0;
}

UIResponse CUIBitmap::HandleEvent(const UIEvent& event)
{
    // Tested before the link, so that a plain picture also answers for a change of its variable.
    if (event.code == UI_EVENT_VAR_CHANGED && event.variable == source.phase)
        return {UI_RESULT_HANDLED};
    if (!link)
        return {};
    return event.IsActivation() ? FollowLink() : OfferFocus(event);
}

CUITitledElement::CUITitledElement(CUIPage& page, UIKind kind, UIElementSetup setup, UILabel title,
                                   std::optional<std::u16string> link)
    : CUIElement(page, kind, std::move(setup), std::move(link)), title(std::move(title))
{}

CUIText::CUIText(CUIPage& page, UIElementSetup setup, UILabel title)
    : CUITitledElement(page, UIKind::Text, std::move(setup), std::move(title))
{}

void CUIText::Paint(CSpriteLayer& layer, int32_t& runningY)
{
    const bool automatic = setup.WIDTH == UIElementSetup::Automatic;
    // On a layer 240 wide, X=10 leaves 240 - 10 - 4 = 226 for the lines.
    const int32_t wrapWidth = automatic ? layer.GetWidth() - setup.X - TextEdgeGap : setup.WIDTH;
    PaintSprite(layer, title.Render(0, wrapWidth, TextAlignOf(setup.align)), runningY);
}

CUIButton::CUIButton(CUIPage& page, UIElementSetup setup, UILabel title, std::u16string link)
    : CUITitledElement(page, UIKind::Button, std::move(setup), std::move(title), std::move(link))
{}

void CUIButton::Paint(CSpriteLayer& layer, int32_t& runningY)
{
    PaintSprite(layer, title.Render(ChoiceLook(), layer.GetWidth()), runningY);
}

UIResponse CUIButton::HandleEvent(const UIEvent& event)
{
    return event.IsActivation() ? FollowLink() : OfferFocus(event);
}

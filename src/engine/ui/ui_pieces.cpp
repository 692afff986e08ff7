/*
 * Renders titles and hands out copies of loaded sprites for a layer to own.
 */
#include "engine/ui/ui_pieces.h"

std::unique_ptr<CSprite> UILabel::Render(int32_t look, int32_t wrapWidth, TextAlign align) const
{
    // Labels can share a font, so the frame that another one left must be replaced before each
    // rendering.
    font.SetFrame(look);
    return font.RenderText(text, wrapWidth, align);
}

void UIPicture::Load()
{
    if (!sprName.empty())
        sprite = std::make_unique<CSprite>(sprName);
}

std::unique_ptr<CSprite> UIPicture::Copy() const
{
    return sprite ? std::make_unique<CSprite>(*sprite) : nullptr;
}

std::unique_ptr<CSprite> UIPicture::Copy(int32_t frame) const
{
    auto copy = Copy();
    if (copy)
        copy->SetFrame(frame);
    return copy;
}

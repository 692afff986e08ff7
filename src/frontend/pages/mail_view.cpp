/*
 * Lays out one e-mail as sprites in a layer and shows a part of it by changing the layer's height
 * and origin. Show rebuilds the content and resets the state; after that Unroll, called on each
 * tick, opens the area, and ScrollTick moves the text at the velocity that SetScrolling left.
 * HQScrollStep sets the pace of both.
 */
#include "frontend/pages/mail_view.h"

#include "engine/graphics/font.h"
#include "frontend/widgets/layout_section.h"
#include "frontend/widgets/text_sprite.h"

#include <algorithm>

namespace {

constexpr int32_t HeaderLines = 4;  // the last one is blank
constexpr int32_t RolledUpHeight = 4;
constexpr int32_t PreviewAlpha = 6;

}  // namespace

// The step is half a line but at least 1, since with 0 neither unrolling nor scrolling would
// advance. It is computed from LineHeight, which must stay declared before it.
MailView::MailView(const LayoutSection& layout, const CFont& font)
    : Font(font), Area(layout.GetArea("hq_area")), LineHeight(layout.GetInt("hq_area_dy")),
      FirstBodyLine(layout.GetInt("hq_area_startrow")), HQScrollStep(std::max(LineHeight / 2, 1))
{}

void MailView::Show(const Email& email)
{
    HQScroll = 0;
    HQMailHeight = RolledUpHeight;
    HQMailLayer.SetOrigin(0, 0);
    Clear();

    const CSprite& body = Add(Font.RenderText(email.Body, Area.Width(), TextAlign::Justified), FirstBodyLine);
    // The scroll position at which the end of the body meets the bottom of the area: a body at 60
    // that is 300 high, in an area of 200, gives 160. For a short e-mail the limit is zero or
    // negative, and the text does not scroll down.
    ScrollLimit = body.GetY() + body.GetHeight() - Area.Height();
    AddEmailHeaderLine(0, u"From:", email.From);
    AddEmailHeaderLine(1, u"To:", email.To);
    AddEmailHeaderLine(2, u"Subject:", email.Subject);

    CSprite& face = Add(std::make_unique<CSprite>(u"gfx\\pilotfaces.spr"), 0);
    // Without a portrait for the e-mail the sprite stays on its initial frame.
    if (const std::optional<int32_t> frame = FindPortrait(email))
        face.SetFrame(*frame);
    SetOpen(false);
}

void MailView::SetOpen(bool open)
{
    SetScrolling(Direction::None);
    HQMailLayer.SetAlpha(open ? OpaqueWeight : PreviewAlpha);
}

MailView::Direction MailView::FindHalf(int32_t y) const
{
    // Measured on the part unrolled so far, so a tap below it gives None. With a top of 100 and a
    // height of 80, rows 100 to 139 are Up and 140 to 179 are Down.
    const int32_t height = HQMailLayer.GetHeight();
    if (y < Area.top || y >= Area.top + height)
        return Direction::None;
    return y < Area.top + height / 2 ? Direction::Up : Direction::Down;
}

void MailView::Unroll()
{
    if (HQMailHeight >= Area.Height())
        return;

    HQMailHeight += HQScrollStep;
    HQMailLayer.SetSize(Area.Width(), HQMailHeight);
}

void MailView::ScrollTick()
{
    // The limit is tested before the step, so the last step may pass it: with a limit of 160 and a
    // step of 6 the text stops at 162. Going up retraces the same steps and ends exactly at 0.
    if ((HQScrollVelocity < 0 && HQScroll > 0) || (HQScrollVelocity > 0 && HQScroll < ScrollLimit)) {
        HQScroll += HQScrollVelocity;
        HQMailLayer.SetOrigin(0, HQScroll);
    }
}

// The layer owns the sprite; the reference is good until Clear.
CSprite& MailView::Add(std::unique_ptr<CSprite> sprite, int32_t line)
{
    return *HQMailLayer.AddSprite(std::move(sprite), 0, line * LineHeight, 0, 0, ALPHA_LAYER | ALPHA_AUTO);
}

void MailView::AddEmailHeaderLine(int32_t row, std::u16string_view label, std::u16string_view text)
{
    const std::u16string line = std::u16string(label) + u' ' + std::u16string(text);
    Add(Font.RenderText(line, NoWrap), FirstBodyLine - HeaderLines + row);
}

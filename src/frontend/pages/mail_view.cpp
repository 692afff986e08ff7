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

MailView::MailView(const LayoutSection& layout, const CFont& font)
    : font(font), area(layout.GetArea("hq_area")), lineHeight(layout.GetInt("hq_area_dy")),
      firstBodyLine(layout.GetInt("hq_area_startrow")), HQScrollStep(std::max(lineHeight / 2, 1))
{}

void MailView::Show(const Email& email)
{
    HQScroll = 0;
    HQMailHeight = RolledUpHeight;
    HQMailLayer.SetOrigin(0, 0);
    Clear();

    const CSprite& body = Add(font.RenderText(email.Body, area.Width(), TextAlign::Justified), firstBodyLine);
    scrollLimit = body.GetY() + body.GetHeight() - area.Height();
    AddEmailHeaderLine(0, u"From:", email.From);
    AddEmailHeaderLine(1, u"To:", email.To);
    AddEmailHeaderLine(2, u"Subject:", email.Subject);

    CSprite& face = Add(std::make_unique<CSprite>(u"gfx\\pilotfaces.spr"), 0);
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
    const int32_t height = HQMailLayer.GetHeight();
    if (y < area.top || y >= area.top + height)
        return Direction::None;
    return y < area.top + height / 2 ? Direction::Up : Direction::Down;
}

void MailView::Unroll()
{
    if (HQMailHeight >= area.Height())
        return;

    HQMailHeight += HQScrollStep;
    HQMailLayer.SetSize(area.Width(), HQMailHeight);
}

void MailView::ScrollTick()
{
    if ((HQScrollVelocity < 0 && HQScroll > 0) || (HQScrollVelocity > 0 && HQScroll < scrollLimit)) {
        HQScroll += HQScrollVelocity;
        HQMailLayer.SetOrigin(0, HQScroll);
    }
}

CSprite& MailView::Add(std::unique_ptr<CSprite> sprite, int32_t line)
{
    return *HQMailLayer.AddSprite(std::move(sprite), 0, line * lineHeight, 0, 0, ALPHA_LAYER | ALPHA_AUTO);
}

void MailView::AddEmailHeaderLine(int32_t row, std::u16string_view label, std::u16string_view text)
{
    const std::u16string line = std::u16string(label) + u' ' + std::u16string(text);
    Add(font.RenderText(line, NoWrap), firstBodyLine - HeaderLines + row);
}

#include "frontend/widgets/selection_bar.h"

#include "engine/graphics/sprite_layer.h"

SelectionBar::SelectionBar(CSpriteLayer& layer, int32_t y, int32_t speed, int32_t z)
    : layer(layer), bar(layer.CreateSprite(u"ui\\selection.spr", 0, y, z)), speed(speed), targetY(y)
{}

SelectionBar::~SelectionBar()
{
    layer.DeleteSprite(bar);
    layer.DeleteSprite(arrow);
}

void SelectionBar::AddArrow(int32_t x, int32_t z, int32_t drop)
{
    arrow = layer.CreateSprite(u"ui\\menu_arrow.spr", x, GetY(), z);
    arrow->PlayAnimation("Move");
    arrowDrop = drop;
}

void SelectionBar::MoveTo(int32_t y)
{
    bar->SetPosition(SPRITE_POS_KEEP, y);
    if (arrow)
        arrow->SetPosition(SPRITE_POS_KEEP, y + arrowDrop);
}

void SelectionBar::JumpTo(int32_t y)
{
    MoveTo(y);
    SetTarget(y);
}

void SelectionBar::SetShown(bool shown)
{
    bar->SetPosition(shown ? 0 : ScreenWidth, SPRITE_POS_KEEP);
}

void SelectionBar::Tick()
{
    Glide();
    UpdateArrow();
}

// A step down that overshoots is taken back at once, so the bar never trembles around its target.
void SelectionBar::Glide()
{
    int32_t y = GetY();
    if (y < targetY)
        y += speed;
    if (y > targetY)
        y -= speed;
    bar->SetPosition(SPRITE_POS_KEEP, y);
}

// Rows lie lower than the bar's z is high, so an arrow whose z is its y is drawn above the bar.
void SelectionBar::UpdateArrow()
{
    if (!arrow)
        return;

    arrow->Animate();
    arrow->SetPosition(SPRITE_POS_KEEP, GetY() + arrowDrop, arrow->GetY());
}

int32_t SelectionBar::GetY() const
{
    return bar->GetY();
}

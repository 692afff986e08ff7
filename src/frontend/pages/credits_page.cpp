#include "frontend/pages/credits_page.h"

CreditsPage::CreditsPage(SKMenuScreen& menu, const LayoutSection& layout)
    : MenuPage(menu, u"ui\\tit_credits.bmp"), place(layout.GetPoint("credits_butt")),
      miniArea(layout.GetArea("credits_mini"))
{}

void CreditsPage::Enter()
{
    CreditsSprite = CreditsLayer.CreateSprite(u"ui\\credits.spr", place.x, place.y, 10);
    CreditsSprite->SetAlpha(0);
    AddLayer(CreditsLayer);
    ShowRandomText(miniArea);
}

void CreditsPage::Leave()
{
    RemoveLayers({&CreditsLayer});
    CreditsSprite = nullptr;
    CreditsLayer.DeleteAllSprites();
}

void CreditsPage::Tick()
{
    CreditsSprite->AddAlpha(1);
}

void CreditsPage::OnPress(GameKey key)
{
    if (IsBackKey(key))
        GoTo(PageId::Main);
}

void CreditsPage::OnTap(Point point)
{
    if (HitExitButton(point))
        GoTo(PageId::Main);
}

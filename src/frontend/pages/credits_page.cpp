/*
 * Shows the credits picture, which starts at alpha 0 and gains one step with each tick. The sprite
 * exists only between enter and leave, so the tick may run only then. Back keys and the exit
 * button request the main page.
 */
#include "frontend/pages/credits_page.h"

#include "frontend/widgets/text_sprite.h"

namespace {

constexpr int32_t CreditsZ = 10;

}  // namespace

CreditsPage::CreditsPage(SKMenuScreen& menu, const LayoutSection& layout)
    : MenuPage(menu, u"ui\\tit_credits.bmp"), CreditsPosition(layout.GetPoint("credits_butt")),
      RandomTextArea(layout.GetArea("credits_mini"))
{}

void CreditsPage::EnterCreditsPage()
{
    CreditsSprite = AddPicture(CreditsLayer, u"ui\\credits.spr", CreditsPosition, CreditsZ);
    CreditsSprite->SetAlpha(0);
    AddLayer(CreditsLayer);
    ShowRandomText(RandomTextArea);
}

void CreditsPage::LeaveCreditsPage()
{
    RemoveLayers({&CreditsLayer});
    // The layer owns the sprite, so the pointer is dropped along with it.
    CreditsSprite = nullptr;
    CreditsLayer.DeleteAllSprites();
}

void CreditsPage::CreditsPageTick()
{
    CreditsSprite->AddAlpha(1);
}

void CreditsPage::CreditsPageKey(GameKey key)
{
    if (IsBackKey(key))
        GoTo(PAGE_MAIN);
}

void CreditsPage::CreditsPageStylus(Point point)
{
    if (HitExitButton(point))
        GoTo(PAGE_MAIN);
}

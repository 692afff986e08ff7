/*
 * Gives the pages their common services by passing calls on to the menu screen's layer group, its
 * transition bar and the application's sound. The one thing it manages itself is the backdrop
 * layer, whose bitmaps are created by ShowBackdrop and dropped by HideBackdrop.
 */
#include "frontend/pages/menu_page.h"

#include "engine/graphics/layer_group.h"
#include "frontend/game_app.h"
#include "frontend/menu_screen.h"

// The title is kept as a view, so the characters must outlive the page; a string literal does.
MenuPage::MenuPage(SKMenuScreen& menu, std::u16string_view titleImage)
    : menu(menu), app(menu.GetApp()), fonts(menu.GetFonts()), titleImage(titleImage)
{}

void MenuPage::ShowBackdrop()
{
    backdrop.CreateBitmapSprite(u"ui\\fade.bmp", 0, 0, 0);
    if (!titleImage.empty())
        backdrop.CreateBitmapSprite(titleImage, 0, 0, 0);
    AddLayer(backdrop);
}

void MenuPage::HideBackdrop()
{
    // The layer leaves the group before its bitmaps go, and the next ShowBackdrop creates them
    // again.
    RemoveLayers({&backdrop});
    backdrop.Clear();
}

void MenuPage::AddLayer(CLayer& layer, int32_t z)
{
    menu.GetGroup().AddLayerFull(layer, z);
}

void MenuPage::AddLayer(CLayer& layer, const Rect& area, int32_t z)
{
    menu.GetGroup().AddLayer(layer, area.left, area.top, area.Width(), area.Height(), z);
}

// Each pointer is dereferenced, so none may be null.
void MenuPage::RemoveLayers(std::initializer_list<CLayer*> layers)
{
    for (CLayer* layer : layers)
        menu.GetGroup().RemoveLayer(*layer);
}

void MenuPage::ShowRandomText(const Rect& area, int32_t z)
{
    menu.GetTransition().GetRandomText().Show(menu.GetGroup(), area, z);
}

bool MenuPage::HitExitButton(Point point) const
{
    return menu.GetTransition().HitExitButton(point);
}

bool MenuPage::HitNextButton(Point point) const
{
    return menu.GetTransition().HitNextButton(point);
}

void MenuPage::Play(MenuSound sound)
{
    PlayMenuSound(app.GetSound(), sound);
}

// The caller goes on running after this: HelpPageStylus, for one, still uses its page set
// afterwards.
void MenuPage::GoTo(PageId page)
{
    PlayPageChangeSound(app.GetSound());
    menu.RequestPage(page);
}

void MenuPage::SaveAndGoBack()
{
    // The settings are saved before the main page is requested.
    app.SaveSettings();
    GoTo(PAGE_MAIN);
}

#pragma once

#include "engine/base/memory.h"
#include "engine/base/rect.h"
#include "engine/graphics/sprite_layer.h"
#include "engine/screens/input.h"
#include "frontend/page_id.h"
#include "frontend/widgets/menu_fonts.h"
#include "frontend/widgets/menu_sound.h"

#include <initializer_list>
#include <string_view>

class SKGameApp;
class SKMenuScreen;

constexpr bool IsBackKey(GameKey key)
{
    return key == GameKey::Left || key == GameKey::Button1;
}

constexpr bool IsNextKey(GameKey key)
{
    return key == GameKey::Right || key == GameKey::Button4;
}

constexpr bool IsSelectKey(GameKey key)
{
    return IsNextKey(key) || key == GameKey::Enter;
}

// A page of the menu. The menu screen makes each one once, before the settings are read, and owns it. A page owns its
// layout, layers and labels, answers every key and tap itself, and asks the screen for the page that is to follow.
// It gets no ticks and no input while the transition bar covers it, and may be destroyed without having been left.
// Its row of the page table names the operations that enter, leave and tick it and take its input.
class MenuPage : public Pooled {
public:
    // The title is a picture that lies over the backdrop of all pages.
    explicit MenuPage(SKMenuScreen& menu, std::u16string_view titleImage = {});
    MenuPage(const MenuPage&) = delete;
    MenuPage& operator=(const MenuPage&) = delete;
    virtual ~MenuPage() = default;

    // The backdrop and the title are large, and in memory only between these two.
    void ShowBackdrop();
    void HideBackdrop();

    virtual void PreDraw() {}

    // Told to every page, shown or not.
    virtual void OnPilotSelected() {}

protected:
    static constexpr int32_t PageZ = 100;

    // The layers stay the page's.
    void AddLayer(CLayer& layer, int32_t z = PageZ);
    void AddLayer(CLayer& layer, const Rect& area, int32_t z);
    void RemoveLayers(std::initializer_list<CLayer*> layers);

    // Shows the transition bar's random text, emptied, until the page is left.
    void ShowRandomText(const Rect& area, int32_t z = 190);

    bool HitExitButton(Point point) const;
    bool HitNextButton(Point point) const;

    void Play(MenuSound sound);

    // Plays the page-change sound and requests the page.
    void GoTo(PageId page);
    void SaveAndGoBack();  // to the main page

    SKMenuScreen& menu;
    SKGameApp& app;
    const MenuFonts& fonts;

private:
    std::u16string_view titleImage;
    CSpriteLayer backdrop;
};

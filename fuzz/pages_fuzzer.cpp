/*
 * Parses the input as a UI file and drives up to three of the resulting pages with keys and
 * pointer events. The page set draws into a sprite layer, and the layer group then renders that
 * layer through a small window into the frame.
 */
#include "engine/graphics/layer_group.h"
#include "engine/graphics/sprite_layer.h"
#include "engine/ui/ui_loader.h"
#include "engine/ui/ui_page_set.h"
#include "fuzz/support/harness.h"

namespace {

constexpr Rect Window{0, 0, 120, 120};
constexpr int32_t PagesVisited = 3;

void Drive(CUIPageSet& pages)
{
    for (const GameKey key : {GameKey::Down, GameKey::Right, GameKey::Enter, GameKey::Up, GameKey::Up, GameKey::Left,
                              GameKey::Enter, GameKey::Space})
        pages.HandleInput(UIEvent::Key(key));
    pages.Draw();

    for (int32_t y = 5; y < ScreenHeight; y += 20) {
        // The row picks the column and the key: y = 5 gives x = 200 and Right, y = 45 gives x =
        // 10, and y = 65 is the first to give Left.
        const int32_t x = y % 3 == 0 ? 10 : 200;
        pages.HandleInput(UIEvent::Hover(x, y));
        pages.HandleInput(UIEvent::Key(y % 7 < 3 ? GameKey::Left : GameKey::Right));
        pages.HandleInput(UIEvent::Release());
        pages.HandleInput(UIEvent::Tap(x, y));
    }
    pages.Draw();
}

}  // namespace

void Exercise(Input input)
{
    KeepPictures();
    CSpriteLayer layer;
    CLayerGroup group(Window);
    group.AddLayer(layer, 0, 0, ScreenWidth, ScreenHeight, 0);

    CUIPageSet pages(layer);
    ParseUIFile({reinterpret_cast<const char*>(input.data()), input.size()}, pages);
    pages.Activate();
    pages.Draw();
    // A file with fewer pages ends the loop early, at the first null page.
    for (int32_t page = 0; page < PagesVisited && pages.GetPage(page); ++page) {
        pages.GoToPage(pages.GetPage(page)->GetName());
        Drive(pages);
        group.Render(Screen());
    }
}

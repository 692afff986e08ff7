/*
 * Builds the rows of the main menu and their descriptions once, from one table, and opens the page
 * that belongs to the highlighted row. MainRows holds the highlight; its row number indexes both
 * Items and MainDescriptions. Whatever moves the highlight must call ShowMainItem afterwards, or
 * the old description stays visible.
 */
#include "frontend/pages/main_page.h"

namespace {

// The order here is the order on the screen. A new entry needs nothing but its line, as the loops
// and lookups go by the table.
constexpr struct {
    std::u16string_view label;
    std::string_view textSection;
    PageId page;
} Items[] = {
    {u"Campaign", "MENU_CAMPAIGN", PAGE_HQ},  {u"Free Game", "MENU_FREEGAME", PAGE_FREEGAME},
    {u"Profile", "MENU_PROFILE", PAGE_PILOT}, {u"Settings", "MENU_SETTINGS", PAGE_SETTINGS},
    {u"Help", "MENU_HELP", PAGE_HELP},        {u"Credits", "MENU_CREDITS", PAGE_CREDITS},
};

}  // namespace

MainPage::MainPage(SKMenuScreen& menu, const LayoutSection& layout)
    : MenuPage(menu, u"ui\\tit_main.bmp"), RandomTextArea(layout.GetArea("menu_mini")),
      MainRows(MainLayer, layout, "menu")
{
    for (int32_t row = 0; row < std::ssize(Items); ++row) {
        MainRows.AddRow(fonts.blue16, Items[row].label, RowStagger * row);

        auto description = fonts.yellow12.RenderText(ReadMenuText(Items[row].textSection), NoWrap);
        // Centering needs the rendered text, so the place is worked out before the sprite is moved
        // into the layer, which then owns it.
        const Point place = CenterText(*description, layout.GetInt("menu_desc_y"));
        MainDescriptions.push_back(MainLayer.AddSprite(std::move(description), place.x, place.y, 0));
    }
    // All descriptions have been added by now; this leaves only the highlighted one visible.
    ShowMainItem();
}

void MainPage::EnterMainPage()
{
    ShowRandomText(RandomTextArea);
    AddLayer(MainLayer);
    MainRows.Reset();
}

void MainPage::LeaveMainPage()
{
    // The rows and descriptions stay in the layer for the next visit.
    RemoveLayers({&MainLayer});
}

void MainPage::MainPageTick()
{
    MainRows.Tick();
}

void MainPage::MainPageKey(GameKey key)
{
    if (const int32_t step = RowStepOf(key)) {
        MainRows.Move(step);
        Play(MenuSound::Select);
        ShowMainItem();
    } else if (IsSelectKey(key)) {
        // Right and Button4 count as select keys and open the item just as Enter does.
        OpenMainItem();
    } else if (key == GameKey::Button1) {
        // Only Button1 is tested, whereas IsBackKey would accept Left as well.
        GoTo(PAGE_EXIT);
    }
}

void MainPage::MainPageStylus(Point point)
{
    if (HitExitButton(point))
        GoTo(PAGE_EXIT);
    else if (HitNextButton(point))
        OpenMainItem();

    if (const auto row = MainRows.FindRow(point.y)) {
        Play(MenuSound::Select);
        // The highlight has to move first, because OpenMainItem takes the page from the
        // highlighted row.
        MainRows.JumpTo(*row);
        ShowMainItem();
        OpenMainItem();
    }
}

void MainPage::ShowMainItem()
{
    for (int32_t row = 0; row < std::ssize(MainDescriptions); ++row)
        MainDescriptions[row]->SetVisible(row == MainRows.GetItem());
}

void MainPage::OpenMainItem()
{
    GoTo(Items[MainRows.GetItem()].page);
}

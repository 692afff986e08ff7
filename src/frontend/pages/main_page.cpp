#include "frontend/pages/main_page.h"

namespace {
constexpr struct {
    std::u16string_view label;
    std::string_view textSection;
    PageId page;
} Items[] = {
    {u"Campaign", "MENU_CAMPAIGN", PageId::HQ},  {u"Free Game", "MENU_FREEGAME", PageId::FreeGame},
    {u"Profile", "MENU_PROFILE", PageId::Pilot}, {u"Settings", "MENU_SETTINGS", PageId::Settings},
    {u"Help", "MENU_HELP", PageId::Help},        {u"Credits", "MENU_CREDITS", PageId::Credits},
};

}  // namespace

MainPage::MainPage(SKMenuScreen& menu, const LayoutSection& layout)
    : MenuPage(menu, u"ui\\tit_main.bmp"), miniArea(layout.GetArea("menu_mini")), MainRows(MainLayer, layout, "menu")
{
    for (int32_t row = 0; row < std::ssize(Items); ++row) {
        MainRows.AddRow(fonts.blue16, Items[row].label, RowStagger * row);

        auto description = fonts.yellow12.RenderText(ReadMenuText(Items[row].textSection), NoWrap);
        const Point place = CenterText(*description, layout.GetInt("menu_desc_y"));
        MainDescriptions.push_back(MainLayer.AddSprite(std::move(description), place.x, place.y, 0));
    }
    ShowMainItem();
}

void MainPage::Enter()
{
    ShowRandomText(miniArea);
    AddLayer(MainLayer);
    MainRows.Reset();
}

void MainPage::Leave()
{
    RemoveLayers({&MainLayer});
}

void MainPage::Tick()
{
    MainRows.Tick();
}

void MainPage::OnPress(GameKey key)
{
    if (key == GameKey::Down || key == GameKey::Up) {
        MainRows.Move(key == GameKey::Down ? 1 : -1);
        Play(MenuSound::Select);
        ShowMainItem();
    } else if (IsSelectKey(key)) {
        OpenMainItem();
    } else if (key == GameKey::Button1) {
        GoTo(PageId::Exit);
    }
}

void MainPage::OnTap(Point point)
{
    if (HitExitButton(point))
        GoTo(PageId::Exit);
    else if (HitNextButton(point))
        OpenMainItem();

    if (const auto row = MainRows.FindRow(point.y)) {
        Play(MenuSound::Select);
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

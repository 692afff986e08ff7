#include "frontend/pages/free_game_page.h"

#include "frontend/menu_screen.h"

namespace {
constexpr struct {
    std::u16string_view label;
    int32_t startValue;
    std::string_view textSection;
} Items[] = {{u"Replay", 0, "FREEGAME_REPLAY"}, {u"Survival", -10, "FREEGAME_SURVIVAL"}};

constexpr int32_t ReplayItem = 0;
constexpr int32_t DescriptionZ = 100;

}  // namespace

FreeGamePage::FreeGamePage(SKMenuScreen& menu, const LayoutSection& layout)
    : MenuPage(menu, u"ui\\tit_free.bmp"), miniArea(layout.GetArea("free_mini")),
      FreeGameRows(FreeGameLayer, layout, "free")
{
    const int32_t width = layout.GetInt("free_desc_width");
    for (const auto& item : Items) {
        FreeGameRows.AddRow(fonts.blue16, item.label, item.startValue);

        const std::u16string text = ReadMenuText(item.textSection);
        const Point place = CenterText(*fonts.yellow12.RenderText(text, width), layout.GetInt("free_desc_y"));
        FreeGameDescLabels.Add(FreeGameLayer, fonts.yellow12, text, place, DescriptionZ, 0, width);
    }
}

void FreeGamePage::Enter()
{
    FreeGameRows.Reset();
    FreeGameDescLabels.Reset();
    ShowRandomText(miniArea);
    AddLayer(FreeGameLayer);
}

void FreeGamePage::Leave()
{
    RemoveLayers({&FreeGameLayer});
}

void FreeGamePage::Tick()
{
    FreeGameRows.Tick();
    FreeGameDescLabels[FreeGameRows.GetItem()].Tick();
    ShowDescription();
}

void FreeGamePage::OnPress(GameKey key)
{
    if (key == GameKey::Down || key == GameKey::Up) {
        FreeGameRows.Move(key == GameKey::Down ? 1 : -1);
        FreeGameDescLabels[FreeGameRows.GetItem()].Reset();
        Play(MenuSound::Select);
    } else if (IsBackKey(key)) {
        GoTo(PageId::Main);
    } else if (IsSelectKey(key)) {
        OpenFreeGameItem();
    }
}

void FreeGamePage::OnTap(Point point)
{
    if (HitExitButton(point))
        GoTo(PageId::Main);
    else if (HitNextButton(point))
        OpenFreeGameItem();

    if (const auto row = FreeGameRows.FindRow(point.y)) {
        Play(MenuSound::Select);
        FreeGameRows.JumpTo(*row);
        OpenFreeGameItem();
    }
}

void FreeGamePage::ShowDescription()
{
    for (int32_t row = 0; row < FreeGameDescLabels.Count(); ++row)
        FreeGameDescLabels[row].GetSprite().SetVisible(row == FreeGameRows.GetItem());
}

void FreeGamePage::OpenFreeGameItem()
{
    if (FreeGameRows.GetItem() == ReplayItem) {
        GoTo(PageId::Replay);
    } else {
        SetUpSurvival();
        GoTo(PageId::Hangar);
    }
}

void FreeGamePage::SetUpSurvival()
{
    menu.SetGameMode(MODE_SURVIVAL);
    menu.ReloadCampaign();
}

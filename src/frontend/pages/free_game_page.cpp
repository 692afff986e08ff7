/*
 * Offers replay and survival, and shows a description of the highlighted item. Rows and
 * descriptions are added in the order of Items, so one row number serves for both. Select keys,
 * the next button and a tap on a row all end in OpenFreeGameItem, which requests the replay page,
 * or sets up survival and requests the hangar.
 */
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
    : MenuPage(menu, u"ui\\tit_free.bmp"), RandomTextArea(layout.GetArea("free_mini")),
      FreeGameRows(FreeGameLayer, layout, "free")
{
    const int32_t width = layout.GetInt("free_desc_width");
    for (const auto& item : Items) {
        FreeGameRows.AddRow(fonts.blue16, item.label, item.startValue);

        const std::u16string text = ReadMenuText(item.textSection);
        // Rendered here only to measure the text for centring; the label gets the same width.
        const Point place = CenterText(*fonts.yellow12.RenderText(text, width), layout.GetInt("free_desc_y"));
        FreeGameDescLabels.Add(FreeGameLayer, fonts.yellow12, text, place, DescriptionZ, 0, width);
    }
    FreeGameDescLabels.Reset();
}

void FreeGamePage::EnterFreeGamePage()
{
    FreeGameRows.Reset();
    ShowRandomText(RandomTextArea);
    AddLayer(FreeGameLayer);
}

void FreeGamePage::LeaveFreeGamePage()
{
    RemoveLayers({&FreeGameLayer});
    FreeGameDescLabels.Reset();  // blank, they take no memory
}

void FreeGamePage::FreeGamePageTick()
{
    FreeGameRows.Tick();
    // Only the highlighted description advances; ShowDescription then hides the others.
    FreeGameDescLabels[FreeGameRows.GetItem()].Tick();
    ShowDescription();
}

void FreeGamePage::FreeGamePageKey(GameKey key)
{
    if (const int32_t step = RowStepOf(key)) {
        FreeGameRows.Move(step);
        // Starts the description afresh, as it may have advanced when the row was last
        // highlighted.
        FreeGameDescLabels[FreeGameRows.GetItem()].Reset();
        Play(MenuSound::Select);
    } else if (IsBackKey(key)) {
        GoTo(PAGE_MAIN);
    } else if (IsSelectKey(key)) {
        OpenFreeGameItem();
    }
}

void FreeGamePage::FreeGamePageStylus(Point point)
{
    if (HitExitButton(point))
        GoTo(PAGE_MAIN);
    else if (HitNextButton(point))
        OpenFreeGameItem();

    if (const auto row = FreeGameRows.FindRow(point.y)) {
        Play(MenuSound::Select);
        // The jump comes first, because OpenFreeGameItem acts on the highlighted row.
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
        GoTo(PAGE_REPLAY);
    } else {
        SetUpSurvival();
        GoTo(PAGE_HANGAR);
    }
}

void FreeGamePage::SetUpSurvival()
{
    // With this mode, PrepareMission loads the survival mission whatever the pilot's progress.
    menu.SetGameMode(MODE_SURVIVAL);
    menu.ReloadCampaign();
}

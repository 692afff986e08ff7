/*
 * Treats three sliders and five check boxes as one list of items, sliders first. An item's index
 * picks its sprite, its value in GetValue and its setting in SetValue, so the tables and these
 * methods must agree on the order. Enter and taps end in SetValue, which changes the setting and
 * shows the value as the sprite's frame number. Slider sprites exist from entering the page to
 * leaving it, while the check boxes stay on the layer.
 */
#include "frontend/pages/settings_page.h"

#include "frontend/game_app.h"
#include "frontend/widgets/hit_test.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int32_t ItemZ = 20;
constexpr int32_t CheckRise = 3;  // above its label
constexpr int32_t LevelCount = GameSettings::MaxLevel + 1;

constexpr struct {
    std::u16string_view label;
    std::u16string_view picture;
    std::string_view yKey;
} Sliders[] = {
    {u"Music Volume", u"ui\\ui_slider_m.spr", "settings_music_y"},
    {u"Sound Volume", u"ui\\ui_slider_s.spr", "settings_sounds_y"},
    {u"Audio Quality", u"ui\\ui_slider_q.spr", "settings_qual_y"},
};

constexpr std::u16string_view CheckLabels[] = {
    u"Dynamic Lights", u"Hipoly Models", u"Draw Nebulas", u"Draw Gradient", u"Draw Engine Trails",
};

}  // namespace

SettingsPage::SettingsPage(SKMenuScreen& menu, const LayoutSection& layout)
    : MenuPage(menu, u"ui\\tit_settings.bmp"),
      SettingsSelection(SettingsLayer, layout.GetInt(Sliders[Music].yKey), layout.GetInt("settings_sel_dy"))
{
    SettingsSelection.AddArrow(layout.GetInt("settings_arrow_x"));
    AddSliders(layout);
    AddChecks(layout);
}

// Just the places of the sliders are kept here, for EnterSettingsPage to use. Each slider has its
// own height in the layout, while the labels are evenly spaced.
void SettingsPage::AddSliders(const LayoutSection& layout)
{
    Point label = layout.GetPoint("settings_slider_text");
    for (int32_t row = 0; row < SliderCount; ++row) {
        SliderPlaces[row] = {layout.GetInt("settings_slider_x"), layout.GetInt(Sliders[row].yKey)};
        Labels.Add(SettingsLayer, fonts.blue12, Sliders[row].label, label, ItemZ, RowStagger * row);
        label.y += layout.GetInt("settings_butt_dy");
    }
}

void SettingsPage::AddChecks(const LayoutSection& layout)
{
    Point label{layout.GetInt("settings_check_text_x"), layout.GetInt("settings_check_y")};
    for (int32_t row = 0; row < std::ssize(CheckLabels); ++row) {
        const Point check{layout.GetInt("settings_check_x"), label.y - CheckRise};
        // Check boxes follow the sliders in Sprites, so the first one takes index SliderCount.
        Sprites[SliderCount + static_cast<size_t>(row)] = AddPicture(SettingsLayer, u"ui\\ui_check.spr", check, ItemZ);
        Labels.Add(SettingsLayer, fonts.blue12, CheckLabels[row], label, ItemZ, RowStagger * row);
        label.y += layout.GetInt("settings_butt_dy");
    }
}

void SettingsPage::EnterSettingsPage()
{
    for (int32_t row = 0; row < SliderCount; ++row)
        Sprites[row] = AddPicture(SettingsLayer, Sliders[row].picture, SliderPlaces[row], ItemZ);
    Labels.Reset();
    AddLayer(SettingsLayer);
    // Runs after the sliders have been created, since it needs a sprite for every item.
    for (int32_t item = 0; item < ItemCount; ++item)
        SpriteOf(item).SetFrame(GetValue(item));
}

void SettingsPage::LeaveSettingsPage()
{
    RemoveLayers({&SettingsLayer});
    // The pointer is cleared as its sprite is deleted, so none is left dangling until the next
    // visit.
    for (int32_t row = 0; row < SliderCount; ++row)
        SettingsLayer.DeleteSprite(std::exchange(Sprites[row], nullptr));
}

void SettingsPage::SettingsPageTick()
{
    Labels.Tick();
    SettingsSelection.Tick();
}

void SettingsPage::SettingsPageKey(GameKey key)
{
    if (IsBackKey(key)) {
        SaveAndGoBack();
    } else if (IsNextKey(key)) {
        GoTo(PAGE_CONTROLS);
    } else if (key == GameKey::Enter) {
        StepItem();
    } else if (const int32_t step = RowStepOf(key)) {
        const bool wrapped = StepRow(SettingsItem, step, ItemCount);
        SettingsSelection.HeadFor(SpriteOf(SettingsItem).GetY(), wrapped);
        Play(MenuSound::Select);
    }
}

void SettingsPage::SettingsPageStylus(Point point)
{
    for (int32_t item = 0; item < ItemCount; ++item) {
        // Just the height is tested, so a tap on a label counts for its row. That is enough to
        // flip a check box, but a slider changes its level only if the tap is on its picture.
        if (!HitTestRow(SpriteOf(item), point.y))
            continue;

        // Set first, because SliderTap and CheckTap work on SettingsItem.
        SettingsItem = item;
        SettingsSelection.SetTarget(SpriteOf(item).GetY());
        if (item < SliderCount)
            SliderTap(point);
        else
            CheckTap();
    }

    if (HitExitButton(point))
        SaveAndGoBack();
    if (HitNextButton(point))
        GoTo(PAGE_CONTROLS);
}

void SettingsPage::StepItem()
{
    Play(MenuSound::Select);
    // Steps up by one and starts again after the top: MaxLevel is followed by 0, and a check box
    // alternates between 0 and 1.
    const int32_t value = (GetValue(SettingsItem) + 1) % (SettingsItem < SliderCount ? LevelCount : 2);
    SetValue(SettingsItem, value);
    // Steps go upwards, so Music arriving at 1 means that it was at 0 and has to be started.
    if (SettingsItem == Music && value == 1)
        PlayMenuMusic(app.GetSound());
}

void SettingsPage::SliderTap(Point point)
{
    // Noted before SetValue can overwrite the volume tested here.
    const bool musicWasOff = SettingsItem == Music && app.Settings.MusicVolume == 0;
    if (const CSprite& slider = SpriteOf(SettingsItem); HitTest(slider, point)) {
        // The width is split evenly among the levels, and the cap takes care of the remainder.
        // With 5 levels on a slider 52 wide, each spans 10, and a tap 51 in gives 5, capped to 4.
        // The lower bound of 1 prevents a division by zero on a very narrow picture.
        const int32_t levelWidth = std::max(slider.GetWidth() / LevelCount, 1);
        SetValue(SettingsItem, std::min((point.x - slider.GetX()) / levelWidth, GameSettings::MaxLevel));
    }

    Play(MenuSound::Select);
    if (musicWasOff)
        PlayMenuMusic(app.GetSound());
}

void SettingsPage::CheckTap()
{
    SetValue(SettingsItem, !GetValue(SettingsItem));
    Play(MenuSound::Select);
}

int32_t SettingsPage::GetValue(int32_t item) const
{
    const GameSettings& settings = app.Settings;
    // Listed in the order of the items. ModLod runs the other way round from its check box: a
    // stored 0 reads as 1, and SetValue writes 1 - value to match.
    const int32_t values[ItemCount] = {
        settings.MusicVolume, settings.SoundVolume, settings.SoundQuality, settings.IsLight,
        settings.ModLod == 0, settings.DrawNebulas, settings.DrawGradient, settings.EngineTrails,
    };
    return values[item];
}

// The first three settings go through the application's own setters, while the check boxes are
// written straight into Settings. The item's sprite must exist, so a slider can be set only while
// the page is entered.
void SettingsPage::SetValue(int32_t item, int32_t value)
{
    SpriteOf(item).SetFrame(value);
    GameSettings& settings = app.Settings;
    switch (item) {
    case Music: app.SetMusicVolume(value); break;
    case Sound: app.SetSoundVolume(value); break;
    case Quality: app.SetSoundQuality(value); break;
    case Lights: settings.IsLight = value; break;
    case Models: settings.ModLod = 1 - value; break;
    case Nebulas: settings.DrawNebulas = value; break;
    case Gradient: settings.DrawGradient = value; break;
    case Trails: settings.EngineTrails = value; break;
    }
}

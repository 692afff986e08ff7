#pragma once

#include "engine/graphics/sprite_layer.h"
#include "frontend/pages/menu_page.h"
#include "frontend/widgets/layout_section.h"
#include "frontend/widgets/selection_bar.h"
#include "frontend/widgets/type_label.h"

#include <array>

// Three sliders for the sound and five checks for the graphics. A change holds at once, and is saved when the page is
// left for the main page.
class SettingsPage final : public MenuPage {
public:
    explicit SettingsPage(SKMenuScreen& menu, const LayoutSection& layout = LayoutSection("SETTINGS"));

    void EnterSettingsPage();
    void LeaveSettingsPage();
    void SettingsPageTick();
    void SettingsPageKey(GameKey key);
    void SettingsPageStylus(Point point);

private:
    // From top to bottom; the sliders come first.
    enum Item : int32_t { Music, Sound, Quality, Lights, Models, Nebulas, Gradient, Trails, ItemCount };

    static constexpr int32_t SliderCount = Lights;

    void AddSliders(const LayoutSection& layout);
    void AddChecks(const LayoutSection& layout);

    void StepItem();
    void SliderTap(Point point);
    void CheckTap();

    // The value of an item is its frame: a slider's level, or a check's mark.
    int32_t GetValue(int32_t item) const;
    void SetValue(int32_t item, int32_t value);
    CSprite& SpriteOf(int32_t item) const { return *Sprites[static_cast<size_t>(item)]; }

    CSpriteLayer SettingsLayer;
    SelectionBar SettingsSelection;
    LabelList Labels;
    std::array<Point, SliderCount> SliderPlaces{};
    std::array<CSprite*, ItemCount> Sprites{};  // the sliders are large, and exist only while the page is entered
    int32_t SettingsItem = Music;
};

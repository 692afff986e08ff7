#pragma once

#include "engine/graphics/sprite_layer.h"
#include "frontend/pages/menu_page.h"
#include "frontend/pages/ship_preview.h"
#include "frontend/pages/ship_sheet.h"
#include "frontend/widgets/layout_section.h"
#include "frontend/widgets/selection_bar.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

// The last page before a flight. It prepares the mission, lists the ships that this offers, and leaves the one that is
// shown, with its weapons, in the mission for the battle screen. The highlight runs ahead of the shown ship for as
// long as the preview takes to zoom out.
class HangarPage final : public MenuPage {
public:
    explicit HangarPage(SKMenuScreen& menu, const LayoutSection& layout = LayoutSection("HANGAR"));

    void EnterHangarPage();
    void LeaveHangarPage();
    void HangarPageTick();
    void HangarPageKey(GameKey key);
    void HangarPageStylus(Point point);
    void PreDraw() override;

private:
    // A mission may give any other number for a ship that is shown but cannot be flown.
    enum class ShipPhase : int32_t { Skipped = 0, Ready = 1 };

    struct Ship {
        std::array<int32_t, ShipSheet::BayCount> Bay;  // may lie outside the mission's weapons
        ShipPhase Phase;
    };

    void AddShip(const std::string& templateName);
    void MoveHighlight(int32_t step);
    void SwitchTo(int32_t row);
    void ShowShip(int32_t index);
    const WeaponRecord* LoadWeapon(int32_t weaponIndex);
    void Launch();
    void GoBack();

    ShipPhase PhaseOf(int32_t row) const;  // Skipped beyond the list
    int32_t HighlightY() const;

    RowLayout Rows;
    Rect RandomTextArea;
    Vec3L PreviewPosition;

    CSpriteLayer HangarLayer;
    ShipSheet Sheet;
    SelectionBar HangarSelection;
    CSprite* Filter = nullptr;  // hides the view until the first tick
    LabelList ShipLabels;
    std::unique_ptr<ShipPreview> Preview;  // only while the page is shown

    std::vector<Ship> HangarShips;
    int32_t HangarHighlight = 0;
    std::optional<int32_t> HangarShownShip;  // none when there is nothing to launch
};

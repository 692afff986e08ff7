#pragma once

#include "frontend/widgets/type_label.h"

#include <array>
#include <optional>

class LayoutSection;
class SKObject;
struct MenuFonts;
struct WeaponRecord;

// What the hangar tells of a ship: five sliders that climb to its values, and the weapons in its three bays. It starts
// blank, and must go before its layer.
class ShipSheet {
public:
    static constexpr size_t StatCount = 5;
    static constexpr size_t BayCount = 3;

    // Speed, handling, hull, shield and laser, as frames of the sliders.
    using Stats = std::array<int32_t, StatCount>;

    static Stats RateShip(const SKObject& ship);

    ShipSheet(CSpriteLayer& layer, const LayoutSection& layout, const MenuFonts& fonts);

    // The sliders start again from nothing.
    void ShowStats(const Stats& newStats);
    // Null leaves the bay empty.
    void ShowBayWeapon(size_t bay, const WeaponRecord* weapon);
    void Clear();

    void Tick();

private:
    struct Bay {
        CSprite* picture = nullptr;
        Point textPosition;
        std::optional<SKTypeLabel> text;
    };

    CSpriteLayer& layer;
    const CFont& font;
    LabelList statLabels;
    std::array<CSprite*, StatCount> sliders{};
    Stats stats{};
    std::array<Bay, BayCount> bays;
};

/*
 * Shows a ship's five ratings and its bay weapons on a sprite layer. RateShip turns the ship's
 * data into slider frames, ShowStats keeps them as goals and puts the sliders back to 0, and Tick
 * then moves each slider by one frame toward its goal. StatRows, the sliders and Stats share one
 * index, so their order must match that of RateShip.
 */
#include "frontend/pages/ship_sheet.h"

#include "engine/base/strings.h"
#include "engine/graphics/sprite_layer.h"
#include "frontend/widgets/approach.h"
#include "frontend/widgets/layout_section.h"
#include "frontend/widgets/menu_fonts.h"
#include "game/weapon_record.h"
#include "objects/skobject.h"

#include <algorithm>

namespace {

constexpr int32_t SheetZ = 100;
constexpr int32_t FullSlider = 31;
constexpr int32_t BayStagger = -10;

constexpr struct {
    std::u16string_view caption;
    std::string_view layoutStem;
} StatRows[ShipSheet::StatCount] = {
    {u"Speed", "hangar_speed"},   {u"Handling", "hangar_handling"}, {u"Hull", "hangar_hull"},
    {u"Shield", "hangar_shield"}, {u"Laser", "hangar_laser"},
};

// Clamps before narrowing, so a huge or negative rating ends at 31 or 0 instead of wrapping.
int32_t ToSliderFrame(int64_t rating)
{
    return static_cast<int32_t>(std::clamp<int64_t>(rating, 0, FullSlider));
}

void StepSlider(CSprite& slider, int32_t target)
{
    slider.SetFrame(Approach(slider.GetFrame(), target, 1));
}

// Searches for the entry that starts with the weapon's name and takes its next value as the frame.
// A name that is not listed leaves the frame as it was.
void SetWeaponPicture(CSprite& picture, std::string_view weaponName)
{
    CIniReader reader;
    reader.Open("ui\\weaponphase.ini");
    reader.SelectSection("WEAPONPHASE");
    for (int32_t i = 0; i < reader.InstanceCount(); ++i) {
        if (reader.GetString(i, "weapon") == weaponName) {
            picture.SetFrame(reader.GetInt(i, "weapon", 1));
            return;
        }
    }
}

}  // namespace

ShipSheet::Stats ShipSheet::RateShip(const SKObject& ship)
{
    // The values are widened before the arithmetic, so the products cannot overflow 32 bits. A
    // hull of 4000 gives 0, 5300 gives 10, and 8030 or more gives the full 31.
    return {
        ToSliderFrame(int64_t{ship.MaxSpeed} * 200 / FixedOne),
        ToSliderFrame((int64_t{ship.MaxDx} - 20) * 5 / 2),
        ToSliderFrame((int64_t{ship.MaxHull} - 4000) / 130),
        ToSliderFrame((int64_t{ship.MaxShield} - 6000) / 250),
        ToSliderFrame(int64_t{ship.LaserPower} * FullSlider / 2300),
    };
}

ShipSheet::ShipSheet(CSpriteLayer& layer, const LayoutSection& layout, const MenuFonts& fonts)
    : layer(layer), font(fonts.yellow12)
{
    for (size_t i = 0; i < BayCount; ++i) {
        // The layout counts bays from 1: bay 0 reads hangar_bay1, hangar_bay1_pic and
        // hangar_bay1_text.
        const std::string number = std::to_string(i + 1);
        const std::string stem = "hangar_bay" + number;
        AddText(layer, fonts.blue12, StrToWStr("Bay " + number), layout.GetPoint(stem), SheetZ);
        bays[i].picture = AddPicture(layer, u"ui\\weapons.spr", layout.GetPoint(stem + "_pic"), SheetZ);
        bays[i].textPosition = layout.GetPoint(stem + "_text");
    }

    for (size_t i = 0; i < StatCount; ++i) {
        const std::string stem(StatRows[i].layoutStem);
        // The count is taken before the label is added, so the first row starts at 0 and each
        // later one RowStagger further.
        statLabels.Add(layer, font, StatRows[i].caption, layout.GetPoint(stem + "_text"), SheetZ,
                       RowStagger * statLabels.Count());
        sliders[i] = AddPicture(layer, u"ui\\shipslider.spr", layout.GetPoint(stem), SheetZ);
    }
    // Comes last, since it uses the sliders and pictures made above.
    Clear();
}

void ShipSheet::ShowStats(const Stats& newStats)
{
    stats = newStats;
    for (CSprite* slider : sliders)
        slider->SetFrame(0);
    statLabels.Reset();
}

void ShipSheet::ShowBayWeapon(size_t bay, const WeaponRecord* weapon)
{
    auto& [picture, textPosition, text] = bays[bay];
    picture->SetVisible(weapon != nullptr);
    text.reset();
    if (!weapon)
        return;

    SetWeaponPicture(*picture, weapon->Name);
    text.emplace(layer, font, StrToWStr(weapon->Name + ": " + std::to_string(weapon->Ammo)), textPosition, SheetZ,
                 BayStagger * static_cast<int32_t>(bay));
}

void ShipSheet::Clear()
{
    ShowStats({});
    for (size_t bay = 0; bay < BayCount; ++bay)
        ShowBayWeapon(bay, nullptr);
}

void ShipSheet::Tick()
{
    statLabels.Tick();
    for (Bay& bay : bays) {
        if (bay.text)
            bay.text->Tick();
    }
    for (size_t i = 0; i < StatCount; ++i)
        StepSlider(*sliders[i], stats[i]);
}

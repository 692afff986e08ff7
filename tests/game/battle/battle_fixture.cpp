/*
 * Finds items on the current page of the battle's menu by name, reads their text or box, and taps
 * the middle of the box.
 */
#include "tests/game/battle/battle_fixture.h"

#include "engine/base/strings.h"
#include "engine/ui/ui_plain_elements.h"
#include "game/battle/battle_menu.h"

#include <stdexcept>

namespace {

const CUIElement& ItemOf(BattleMenu* menu, std::string_view name)
{
    // Without a menu the item is null as well, so a missing menu and a wrong name end in the same
    // exception instead of a null access.
    const CUIElement* item = menu ? menu->GetPages().GetCurrentPage()->FindElement(StrToWStr(name)) : nullptr;
    if (!item)
        throw std::runtime_error(std::string(name) + " is not shown");
    return *item;
}

}  // namespace

std::string BattleFixture::ShownPage() const
{
    return IsMenuShown() ? WStrToStr(Battle().GetShownMenu()->GetPages().GetCurrentPage()->GetName()) : "";
}

std::string BattleFixture::TextOf(std::string_view item) const
{
    return WStrToStr(dynamic_cast<const CUIText&>(ItemOf(Battle().GetShownMenu(), item)).GetTitle());
}

Rect BattleFixture::BoxOf(std::string_view item) const
{
    return ItemOf(Battle().GetShownMenu(), item).GetBox();
}

void BattleFixture::TapOn(std::string_view item)
{
    const Rect box = BoxOf(item);
    Tap({(box.left + box.right) / 2, (box.top + box.bottom) / 2});
}

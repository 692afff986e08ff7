#pragma once

#include "frontend/widgets/layout_section.h"
#include "tests/support/menu_player.h"

#include <gtest/gtest.h>

#include <optional>

// For the tests of a single page, which judge it by its picture, its sounds and what it does to the application.
class PageFixture : public testing::Test, public MenuPlayer {
protected:
    // Lets labels type and bars glide to their ends.
    void Rest() { Stall(1500); }

    // The top left of the first place where the display shows this text in the font's shapes, at full brightness.
    std::optional<Point> FindText(CFont MenuFonts::*font, std::u16string_view text) const;
    bool Shows(CFont MenuFonts::*font, std::u16string_view text) const { return FindText(font, text).has_value(); }

    // A campaign of missions named "Sortie A", "Sortie B" and so on, each with nothing but one ship of that letter.
    void WriteCampaign(int32_t missionCount) const;

    static Point PointOf(std::string_view section, std::string_view stem, Point offset = {});
};

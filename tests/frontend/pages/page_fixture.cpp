/*
 * Finds a text on the display by its pixels and writes small campaigns for the page tests.
 * FindText renders the text in the wanted font, turns the result into probes and tries them at
 * each place of the frame where the text fits.
 */
#include "tests/frontend/pages/page_fixture.h"

#include <fmt/core.h>

#include <algorithm>

namespace {

constexpr int32_t SolidInk = 28;  // of alpha
constexpr int32_t BrightGreen = 32;

// A pixel of a text that must be bright, or must not.
struct Probe {
    // Counted in rows of the screen, not of the text, so it can be added directly to a pixel of
    // the frame.
    int32_t offset;
    bool bright;
};

std::vector<Probe> ProbesOf(const CImage& text)
{
    std::vector<Probe> probes;
    for (int32_t y = 0; y < text.height; ++y) {
        for (int32_t x = 0; x < text.width; ++x) {
            // Faint edge pixels, with alpha from 1 to 27, blend with the background and could go
            // either way, so they give no probe.
            if (const int32_t alpha = text.alpha[text.IndexOf(x, y)]; alpha == 0 || alpha >= SolidInk)
                probes.push_back({y * ScreenWidth + x, alpha != 0});
        }
    }
    // Bright probes come first because they fail soonest on an empty background, which ends the
    // comparison early.
    std::partition(probes.begin(), probes.end(), [](Probe probe) { return probe.bright; });
    return probes;
}

}  // namespace

// The lowest rows of a line are left out, since the edge of a selection bar may run through them.
std::optional<Point> PageFixture::FindText(CFont MenuFonts::*font, std::u16string_view text) const
{
    const auto sprite = (Menu().GetFonts().*font).RenderText(text, ScreenWidth);
    std::vector<Probe> probes = ProbesOf(sprite->GetImage());
    std::erase_if(probes, [&](Probe probe) { return probe.offset / ScreenWidth >= sprite->GetHeight() - 2; });
    const std::vector<Pixel> frame = Frame();

    // Rows are searched from the top and each from the left, so the first hit is the topmost. The
    // limits keep corner plus offset inside the frame.
    for (int32_t y = 0; y + sprite->GetHeight() <= ScreenHeight; ++y) {
        for (int32_t x = 0; x + sprite->GetWidth() <= ScreenWidth; ++x) {
            const Pixel* corner = &frame[static_cast<size_t>(y * ScreenWidth + x)];
            const auto holds = [&](Probe probe) {
                return (GreenOf(corner[probe.offset]) >= BrightGreen) == probe.bright;
            };
            // Also holds when there are no probes at all, so the text needs some visible shape.
            if (std::all_of(probes.begin(), probes.end(), holds))
                return Point{x, y};
        }
    }
    return std::nullopt;
}

void PageFixture::WriteCampaign(int32_t missionCount) const
{
    std::string pack = "[missions]\n";
    for (int32_t i = 0; i < missionCount; ++i) {
        const auto letter = static_cast<char>('A' + i);
        // Missions count from 1 and letters from A: the second line is mission2, "Sortie B" and
        // B.def.
        pack += fmt::format("mission{0} = \"Sortie {1}\", \"\", \"{1}.def\"\n", i + 1, letter);
        WriteFile(fmt::format("{}.def", letter), fmt::format("[$$Settings]\nSelectableShips = \"{}\"\n", letter));
    }
    WriteFile("missions/skerrowpack/skerrowpack.def", pack);
}

Point PageFixture::PointOf(std::string_view section, std::string_view stem, Point offset)
{
    const Point corner = LayoutSection(section).GetPoint(stem);
    return {corner.x + offset.x, corner.y + offset.y};
}

/*
 * Picks the result page for a finished mission and fills in its texts from the pilot's mission
 * figures. A campaign mission goes through a table to one of three pages for failure or for
 * success, a survival flight to one of two more. Both paths meet in ShowPage, which turns to the
 * page and then sets its items by name and page number.
 */
#include "game/battle/result_pages.h"

#include "engine/base/strings.h"
#include "engine/ui/ui_page_set.h"
#include "game/pilot.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace {

// The index is also the number at the end of a page's item names, so SHIPS on the GOOD page is
// SHIPS_3. The constants below depend on this order too.
constexpr std::u16string_view PageNames[] = {u"BAD",   u"BAD2",  u"BAD3",    u"GOOD",
                                             u"GOOD2", u"GOOD3", u"SURVBAD", u"SURVGOOD"};
constexpr int32_t FirstGoodPage = 3;
constexpr int32_t SurvivalPage = 6;
constexpr int32_t HighScorePage = 7;

// Which of the three failure pages, or of the three success pages, each mission of the campaign ends with.
constexpr std::array<int32_t, SKPilot::MaxProgress + 1> ResultPageGroups{1, 1, 1, 1, 1, 0, 0, 0,
                                                                         0, 0, 0, 2, 2, 2, 0, 0};

std::string HitRate(int32_t hits, int32_t shots)
{
    // Without shots the rate is 0, which avoids a division by zero. The product is taken in 64
    // bits so that it cannot overflow, and the division rounds down: 2 hits of 3 give 66%.
    return fmt::format("{}/{}  {}%", hits, shots, shots == 0 ? 0 : int64_t{hits} * 100 / shots);
}

std::string Duration(int32_t seconds)
{
    // Hours wrap at 100 to stay within two digits; 3725 seconds give 01:02:05.
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600 % 100, seconds / 60 % 60, seconds % 60);
}

// A page need not have every item.
void SetMenuItemText(CUIPageSet& pages, int32_t page, std::string_view item, std::string_view text)
{
    if (CUIElement* element = pages.FindElement(StrToWStr(fmt::format("{}_{}", item, page))))
        element->SetTitle(StrToWStr(text));
}

void ShowPage(CUIPageSet& pages, int32_t page, const SKPilot& pilot)
{
    pages.GoToPage(PageNames[page]);
    SetMenuItemText(pages, page, "SHIPS", std::to_string(pilot.MissionLaserKills + pilot.MissionMissileKills));
    SetMenuItemText(pages, page, "LASERHIT", HitRate(pilot.MissionLaserHits, pilot.MissionLaserShots));
    SetMenuItemText(pages, page, "MISSILEHIT", HitRate(pilot.MissionMissileHits, pilot.MissionMissilesLaunched));
    SetMenuItemText(pages, page, "TIME", Duration(pilot.MissionTime));
    SetMenuItemText(pages, page, "REPLAYED", std::to_string(pilot.MissionRestarts));
    SetMenuItemText(pages, page, "SCORE", std::to_string(pilot.MissionScore));
    if (page == HighScorePage)
        SetMenuItemText(pages, page, "HISCORE", "New Hiscore:");
}

}  // namespace

void ShowMissionResult(CUIPageSet& pages, const SKPilot& pilot, int32_t missionIndex, bool won)
{
    // The clamp keeps the index inside the table. Index 11 has group 2, which is BAD3 after a
    // failure and 3 + 2 = 5, GOOD3, after a success.
    const int32_t group = ResultPageGroups[std::clamp(missionIndex, 0, SKPilot::MaxProgress)];
    ShowPage(pages, won ? FirstGoodPage + group : group, pilot);
}

void ShowSurvivalResult(CUIPageSet& pages, const SKPilot& pilot)
{
    ShowPage(pages, pilot.HasNewBestScore() ? HighScorePage : SurvivalPage, pilot);
}

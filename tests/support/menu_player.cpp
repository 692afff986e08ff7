/*
 * Walks through the menus by keys or by taps, and checks on the way that the expected page came
 * up. The public steps are built on a few moves: Pick enters a list row by either means, OpenRow
 * does so from a remembered highlight, and Open goes back towards the main page to reach another
 * from there. Keys count rows from where the highlight stands, whereas taps compute a point from
 * the layout sections.
 */
#include "tests/support/menu_player.h"

#include "frontend/widgets/layout_section.h"
#include "game/battle/battle_menu.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// In the order of the main page's rows, since Open uses the position as the row number.
constexpr PageId MainRows[] = {PAGE_HQ, PAGE_FREEGAME, PAGE_PILOT, PAGE_SETTINGS, PAGE_HELP, PAGE_CREDITS};
constexpr std::string_view KeyboardRows[] = {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};

constexpr int32_t DeepestPage = 3;      // steps back to the main page
constexpr int32_t AnimationTime = 600;  // milliseconds in which a bar or a zoom comes to rest
constexpr int32_t Inset = 8;            // from the corner of a thing to a point that is well inside

Point Inside(Point corner)
{
    return {corner.x + Inset, corner.y + Inset};
}

// Column and row.
Point PlaceOnKeyboard(char letter)
{
    int32_t row = 0;
    // The search has no other end, so the letter must be on one of the three rows. 'D' is column 2
    // of row 1.
    while (KeyboardRows[row].find(letter) == std::string_view::npos)
        ++row;
    return {static_cast<int32_t>(KeyboardRows[row].find(letter)), row};
}

}  // namespace

void MenuPlayer::StartGame()
{
    Start();
    Settle();
}

void MenuPlayer::ExitGame()
{
    Open(PAGE_MAIN);
    Back();
    EXPECT_FALSE(IsRunning());
}

void MenuPlayer::Back()
{
    means == Means::Keys ? Go(KeyButton1) : Go(ExitButton);
}

void MenuPlayer::Next()
{
    means == Means::Keys ? Go(KeyButton4) : Go(NextButton);
}

void MenuPlayer::Open(PageId page)
{
    for (int32_t depth = 0; depth < DeepestPage && Page() != page && Page() != PAGE_MAIN; ++depth)
        Back();
    if (Page() != page) {
        const auto row = static_cast<int32_t>(std::ranges::find(MainRows, page) - std::begin(MainRows));
        OpenRow("MAIN", "menu_butt", row, mainHighlight);
    }
    ASSERT_EQ(Page(), page);
}

void MenuPlayer::CreatePilot(int32_t row, std::string_view name, Difficulty difficulty)
{
    Open(PAGE_PILOT);
    // The highlight starts on the active pilot, so the way is the difference; a negative one goes
    // up.
    if (means == Means::Keys)
        MoveDown(row - App().ActPilot);
    else if (row != App().ActPilot)
        Tap(RowOf("PILOT", "pilot_butt", row));

    Next();
    TypeName(name);
    Next();

    const auto option = static_cast<int32_t>(difficulty);
    const LayoutSection layout("PILOT");
    Pick(option, Inside({0, layout.GetInt("pilot_level_y") + option * layout.GetInt("pilot_level_dy")}));
    Next();
}

void MenuPlayer::ChooseNextMission()
{
    Open(PAGE_HQ);
    Next();
    ASSERT_EQ(Page(), PAGE_HANGAR);
}

// The list opens where it was left, so the way to a mission starts with the way to the top.
void MenuPlayer::ChooseReplay(int32_t missionIndex)
{
    if (Page() != PAGE_REPLAY) {
        Open(PAGE_FREEGAME);
        OpenRow("FREEGAME", "free_butt", 0, freeGameHighlight);
    }

    const LayoutSection layout("REPLAY");
    const auto repeat = [&](int32_t count, int32_t key, std::string_view arrow) {
        for (; count > 0; --count) {
            means == Means::Keys ? Hit(key) : Tap(Inside(layout.GetPoint(arrow)));
            Stall(AnimationTime);
        }
    };
    // Keys go all the way down the list, so row is 0; taps scroll only until the mission shows in
    // the last visible row. With 4 visible rows, mission 6 takes 6 presses, or 3 taps on the arrow
    // and one on row 3.
    const int32_t row = means == Means::Keys ? 0 : std::min(missionIndex, layout.GetInt("replay_butt_num") - 1);
    repeat(Pilot().Progress, KeyUp, "replay_arrow_up");
    repeat(missionIndex - row, KeyDown, "replay_arrow_down");
    Pick(0, Inside({0, layout.GetInt("replay_butt_y") + row * layout.GetInt("replay_butt_dy")}));
    ASSERT_EQ(Page(), PAGE_HANGAR);
}

void MenuPlayer::ChooseSurvival()
{
    Open(PAGE_FREEGAME);
    OpenRow("FREEGAME", "free_butt", 1, freeGameHighlight);
    ASSERT_EQ(Page(), PAGE_HANGAR);
}

void MenuPlayer::LaunchShip(int32_t row)
{
    means == Means::Keys ? MoveDown(row) : Tap(RowOf("HANGAR", "hangar_butt", row));
    Stall(AnimationTime);
    Next();
    ASSERT_TRUE(IsInBattle());
}

void MenuPlayer::FollowBattleLink(std::u16string_view link)
{
    ASSERT_TRUE(IsInBattle() && IsMenuShown());
    const PtrArray<CUIElement>& elements = Battle().GetShownMenu()->GetPages().GetCurrentPage()->GetElements();
    const CUIElement* button = elements.Find([&](const CUIElement& element) { return element.GetLink() == link; });
    ASSERT_TRUE(button);

    // At most one step for each element, so a button that never gets the focus cannot keep this
    // going.
    for (int32_t i = 0; means == Means::Keys && i < elements.Count() && !button->IsFocused(); ++i)
        Hit(KeyDown);
    Pick(0, Inside({button->GetBox().left, button->GetBox().top}));
}

void MenuPlayer::Pick(int32_t rowsDown, Point point)
{
    if (means == Means::Keys) {
        MoveDown(rowsDown);
        Go(KeyEnter);
    } else {
        Go(point);
    }
}

Point MenuPlayer::RowOf(std::string_view section, std::string_view stem, int32_t row)
{
    return Inside(LayoutSection(section).GetRows(stem).At(row));
}

void MenuPlayer::MoveDown(int32_t rows)
{
    for (int32_t i = 0; i < std::abs(rows); ++i)
        Hit(rows > 0 ? KeyDown : KeyUp);
}

void MenuPlayer::OpenRow(std::string_view section, std::string_view stem, int32_t row, int32_t& highlight)
{
    // Stores the new row and moves by the difference to the old: from 1 to 4 is 3 down, then to 0
    // is 4 up. Taps update the memory as well.
    Pick(row - std::exchange(highlight, row), RowOf(section, stem, row));
}

void MenuPlayer::TypeName(std::string_view name)
{
    const LayoutSection layout("PILOT");
    for (const char letter : name) {
        const Point place = PlaceOnKeyboard(letter);
        if (means == Means::Taps) {
            // Each keyboard row is shifted by pilot_keyrow_dx against the one above, so the row
            // number adds to x too.
            const Point row = RowOf("PILOT", "pilot_key", place.y);
            Tap({row.x + place.y * layout.GetInt("pilot_keyrow_dx") + place.x * layout.GetInt("pilot_key_dx"), row.y});
            continue;
        }

        // From the first key to the letter, and back again.
        MoveDown(place.y);
        // 'M' takes 2 down, 6 right, Enter, 6 left and 2 up. The way back has to end on the first
        // key, because the next letter is counted from there.
        for (int32_t i = 0; i < place.x; ++i)
            Hit(KeyRight);
        Hit(KeyEnter);
        for (int32_t i = 0; i < place.x; ++i)
            Hit(KeyLeft);
        MoveDown(-place.y);
    }
}

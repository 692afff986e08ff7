#pragma once

#include "tests/support/test_menu.h"

#include <string_view>

// Finds the way through the menus as a player would, with nothing but keys or nothing but taps. Every step starts from
// whatever page is shown and returns when the next one takes input. It remembers the highlights of the main and the
// free game page, so nothing else may move them.
class MenuPlayer : public TestMenu {
public:
    enum class Means { Keys, Taps };

    explicit MenuPlayer(Means means = Means::Keys) : means(means) {}

    // Sits through the intro.
    void StartGame();
    // Sits through the exit show.
    void ExitGame();

    // The two buttons of the bar.
    void Back();
    void Next();

    // Any page that the main page leads to, or that itself.
    void Open(PageId page);

    // The name is in capitals. Ends on the pilot page.
    void CreatePilot(int32_t row, std::string_view name, Difficulty difficulty);

    // These three end in the hangar.
    void ChooseNextMission();
    void ChooseReplay(int32_t missionIndex);
    void ChooseSurvival();

    // The mission's ships must all be ready to fly.
    void LaunchShip(int32_t row = 0);

    // Follows a link of the result page or the pause menu, such as "*CONTINUE".
    void FollowBattleLink(std::u16string_view link);

    // For the other lists: the down key that many times and then Enter, or else a tap on the point.
    void Pick(int32_t rowsDown, Point point);

    // A point on a row of a list whose keys are <stem>_x, _y and _dy.
    static Point RowOf(std::string_view section, std::string_view stem, int32_t row);

private:
    void MoveDown(int32_t rows);
    void OpenRow(std::string_view section, std::string_view stem, int32_t row, int32_t& highlight);
    void TypeName(std::string_view name);

    Means means;
    int32_t mainHighlight = 0;
    int32_t freeGameHighlight = 0;
};

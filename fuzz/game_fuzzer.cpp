#include "frontend/game_app.h"
#include "frontend/menu_screen.h"
#include "fuzz/support/harness.h"
#include "tests/support/shell_driver.h"
#include "tests/support/test_device.h"

namespace {

constexpr int32_t Stride = 1500;  // milliseconds, with one frame at their end
constexpr int32_t IntroStrides = 10;
constexpr int32_t MainRowCount = 6;
constexpr int32_t DeepestPage = 3;

// In two strides, since a page that loads much drops the rest of the first.
void HitAndWait(ShellDriver& game, std::initializer_list<int32_t> keys)
{
    for (const int32_t key : keys)
        game.Hit(key);
    game.Stall(Stride);
    game.Stall(Stride);
}

bool IsOnMainPage()
{
    const auto* menu = dynamic_cast<const SKMenuScreen*>(g_CurrentScreen);
    return menu && menu->GetCurrentPage() == PAGE_MAIN;
}

void BackToMainPage(ShellDriver& game)
{
    for (int32_t depth = 0; depth < DeepestPage && !IsOnMainPage(); ++depth)
        HitAndWait(game, {KeyButton1});
}

// Each of the main page's other rows, and what comes next on its page.
void VisitPages(ShellDriver& game)
{
    for (int32_t row = 1; row < MainRowCount; ++row) {
        BackToMainPage(game);
        HitAndWait(game, {KeyDown, KeyEnter});
        HitAndWait(game, {KeyDown, KeyRight, KeyUp, KeyButton4});
        game.Hit(KeyDown);
    }
}

void LaunchAndFly(ShellDriver& game)
{
    HitAndWait(game, {KeyButton4});
    game.Press(KeyButton1);
    for (const int32_t key : {KeyEnter, KeyButton2, KeyButton5})
        HitAndWait(game, {key});
}

}  // namespace

// The whole game, which is slow, for the files that only its screens read. They stand in for those of the default data.
void Exercise(Input input)
{
    const bool isForMenus = WriteFiles(input).front().starts_with("ui/");
    const std::string progress = isForMenus ? "12" : "0";
    Device().WriteFile("gamesettings.ini", "[SETTINGS]\nFirstRun=0\n[PILOTS]\nPilot=\"ROOK\"," + progress);

    ShellDriver game(Device().host, {CreateGameApp, DestroyGameApp});
    game.Start();
    for (int32_t stride = 0; stride < IntroStrides; ++stride)
        game.Stall(Stride);
    HitAndWait(game, {KeyEnter});
    HitAndWait(game, {KeyButton4});
    if (isForMenus)
        VisitPages(game);
    else
        LaunchAndFly(game);
}

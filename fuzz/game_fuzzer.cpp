#include "frontend/game_app.h"
#include "fuzz/support/harness.h"
#include "tests/support/shell_driver.h"
#include "tests/support/test_device.h"

namespace {

constexpr int32_t Stride = 1500;  // milliseconds, with one frame at their end
constexpr int32_t IntroStrides = 10;
constexpr int32_t MainRowCount = 6;

// In two strides, since a page that loads much drops the rest of the first.
void HitAndWait(ShellDriver& game, std::initializer_list<int32_t> keys)
{
    for (const int32_t key : keys)
        game.Hit(key);
    game.Stall(Stride);
    game.Stall(Stride);
}

// From the hangar back to the main page, and then into each of its other rows.
void VisitPages(ShellDriver& game)
{
    HitAndWait(game, {KeyButton1});
    HitAndWait(game, {KeyButton1});
    for (int32_t row = 1; row < MainRowCount; ++row) {
        HitAndWait(game, {KeyDown, KeyEnter});
        HitAndWait(game, {KeyDown, KeyRight, KeyButton1});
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
    Device().WriteFile("gamesettings.ini", "[SETTINGS]\nFirstRun=0");
    const std::vector<std::string> names = WriteFiles(input);

    ShellDriver game(Device().host, {CreateGameApp, DestroyGameApp});
    game.Start();
    for (int32_t stride = 0; stride < IntroStrides; ++stride)
        game.Stall(Stride);
    HitAndWait(game, {KeyEnter});
    HitAndWait(game, {KeyButton4});
    if (names.front().starts_with("ui/"))
        VisitPages(game);
    else
        LaunchAndFly(game);
}

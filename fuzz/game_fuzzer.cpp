#include "frontend/game_app.h"
#include "fuzz/support/harness.h"
#include "tests/support/shell_driver.h"
#include "tests/support/test_device.h"
#include "tools/compiler/compile_error.h"
#include "tools/compiler/compiler.h"

#include <filesystem>

namespace {

constexpr int32_t Stride = 1900;  // milliseconds; a screen drops its steps after a longer stall
constexpr int32_t IntroStrides = 8;
constexpr int32_t MainRowCount = 6;

bool CompileScripts(const std::vector<std::string>& names)
{
    try {
        for (std::filesystem::path name : names) {
            if (name.extension() != ".script")
                continue;
            const std::vector<uint8_t> module = CompileScript(Device().PathOf(name.string()));
            Device().WriteFile(name.replace_extension(".bin").string(), module);
        }
    } catch (const CompileError&) {
        return false;
    }
    return true;
}

void HitAndWait(ShellDriver& game, std::initializer_list<int32_t> keys)
{
    for (const int32_t key : keys)
        game.Hit(key);
    game.Stall(Stride);
}

// Ends on the row that it began on.
void VisitMainPagesRows(ShellDriver& game)
{
    for (int32_t row = 0; row < MainRowCount; ++row) {
        HitAndWait(game, {KeyEnter});
        HitAndWait(game, {KeyDown, KeyRight, KeyButton1});
        game.Hit(KeyDown);
    }
}

void FlyNextMission(ShellDriver& game)
{
    for (const int32_t key : {KeyEnter, KeyButton4, KeyButton4})
        HitAndWait(game, {key});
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
    if (!CompileScripts(names))
        return;

    ShellDriver game(Device().host, {CreateGameApp, DestroyGameApp});
    game.Start();
    for (int32_t stride = 0; stride < IntroStrides; ++stride)
        game.Stall(Stride);
    if (names.front().starts_with("ui/"))
        VisitMainPagesRows(game);
    FlyNextMission(game);
}

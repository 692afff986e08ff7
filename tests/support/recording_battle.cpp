/*
 * Turns calls on the battle interface into readable lines, so that a test can compare what was
 * asked for and in which order. An override passes its own name and arguments to Record, which
 * formats them and appends the result to calls. Nothing is drawn or timed here.
 */
#include "tests/support/recording_battle.h"

#include <fmt/ranges.h>

#include <tuple>

// The template's body stands in this source file because its callers are here too. A use from
// another source file would not link.
template <typename... Arguments>
void RecordingBattle::Record(std::string_view name, const Arguments&... arguments)
{
    // Texts go in without quotes, and a call without arguments keeps its empty brackets:
    // PressJump(5) becomes "PressJump(5)", ShowLives() becomes "ShowLives()". The tuple copies a
    // string_view and not its characters, which is enough because the formatting ends before the
    // caller returns.
    calls.push_back(fmt::format("{}({})", name, fmt::join(std::tuple(arguments...), ", ")));
}

void RecordingBattle::WidenView()
{
    Record("WidenView");
}

void RecordingBattle::ShowDeathView()
{
    Record("ShowDeathView");
}

void RecordingBattle::ShowLives()
{
    Record("ShowLives");
}

void RecordingBattle::MakeRoomForRadio()
{
    Record("MakeRoomForRadio");
}

void RecordingBattle::SetFadeLayer(int32_t red, int32_t green, int32_t blue, int32_t level, int32_t ticksPerLevel)
{
    Record("SetFadeLayer", red, green, blue, level, ticksPerLevel);
}

void RecordingBattle::SetFogColors(int32_t red1, int32_t green1, int32_t blue1, int32_t red2, int32_t green2,
                                   int32_t blue2)
{
    Record("SetFogColors", red1, green1, blue1, red2, green2, blue2);
}

void RecordingBattle::SetFogColor2(int32_t state)
{
    Record("SetFogColor2", state);
}

void RecordingBattle::SetPackageIcon(int32_t frame, std::string_view text)
{
    Record("SetPackageIcon", frame, text);
}

void RecordingBattle::WriteText(std::string_view text, int32_t x, int32_t y, int32_t time)
{
    Record("WriteText", text, x, y, time);
}

void RecordingBattle::WriteText2(std::string_view text, int32_t x, int32_t y, int32_t time)
{
    Record("WriteText2", text, x, y, time);
}

void RecordingBattle::PauseGame(int32_t ticks)
{
    Record("PauseGame", ticks);
}

void RecordingBattle::PressJump(int32_t ticks)
{
    Record("PressJump", ticks);
}

void RecordingBattle::ChangeTunnelTexture(std::string_view fileName)
{
    Record("ChangeTunnelTexture", fileName);
}

void RecordingBattle::SetWarpColors()
{
    Record("SetWarpColors");
}

void RecordingBattle::EndWarpColors()
{
    Record("EndWarpColors");
}

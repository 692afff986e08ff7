/*
 * Times loading 60,000 lines that all repeat one key against loading as many different keys, and
 * sets twice the time as the most that repetition may cost.
 */
#include "bench/figure.h"
#include "engine/files/def_file.h"
#include "tests/support/test_device.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

namespace {

constexpr int32_t Lines = 60'000;

// Lines of one length, each with a key of its own or all with the same one.
std::string KeyLines(bool repeated)
{
    std::string text = "[SETTINGS]\n";
    for (int32_t line = 0; line < Lines; ++line)
        text += fmt::format("Key{:05}={}\n", repeated ? 0 : line, line % 10);
    return text;
}

void LoadKeys(benchmark::State& state, bool repeated)
{
    TestDevice device;
    device.WriteFile("keys.ini", KeyLines(repeated));
    for (auto _ : state) {
        CDefFile file;
        file.LoadA("keys.ini");
        if (file.GetInt(-1, repeated ? "Key00000" : "Key59999", "SETTINGS", repeated ? Lines - 1 : 0) != 9)
            state.SkipWithError("the last line is lost");
    }
}

BENCHMARK_CAPTURE(LoadKeys, Repeated, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LoadKeys, Different, false)->Unit(benchmark::kMillisecond);

const RatioFigure RepeatedKeysFigure("repeated_keys", "LoadKeys/Repeated", "LoadKeys/Different", 2);

}  // namespace

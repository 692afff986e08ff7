#include "bench/figure.h"
#include "objects/laser_bolt.h"
#include "objects/player.h"
#include "tests/support/test_world.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int32_t Ships = 200;
constexpr int32_t TicksToEngage = 300;

// Two fleets of ships that cannot die, so that the fight stays the same size however long it is timed.
void CrowdTick(benchmark::State& state)
{
    TestWorld world;
    world.Player().Position.y = ToFixed(-200);
    world.Player().SetGroup("Watchers");
    for (int32_t i = 0; i < Ships; ++i) {
        const bool isRed = i % 2 == 0;
        SKObject& ship = world.Spawn(isRed ? "Red" : "Blue", {}, i / 2 % 10 * 4, i / 20 * 4, isRed ? 20 : -20);
        TestWorld::Configure(ship, "MaxShield = 1000000000\nShieldCharge = 100000");
    }
    world.Tick(TicksToEngage);

    const uint32_t shotsBefore = ShotCount;
    for (auto _ : state) {
        world.Tick();

        // Only a frame retires the bolts that have hit.
        state.PauseTiming();
        world.Render();
        state.ResumeTiming();
    }
    state.counters["bolts_fired"] = benchmark::Counter(ShotCount - shotsBefore, benchmark::Counter::kAvgIterations);
}
BENCHMARK(CrowdTick)->Iterations(300);

const RatioFigure CrowdFigure("crowd_tick", "CrowdTick", FrameCopyBenchmark, 100);

}  // namespace
